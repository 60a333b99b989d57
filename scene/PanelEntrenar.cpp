#include "scene/PanelEntrenar.h"

#include <string>

#include "core/Textos.h"
#include "exam/ActualizarUIDespuesDeComprobar_UI.h"
#include "exam/ClonarButtonIntervalo_UI.h"
#include "exam/ClonarButton_UI.h"
#include "exam/ComprobarEntrenamiento.h"
#include "exam/CrearNuevoExamenIntervaloEntrenamiento.h"
#include "exam/IniciarNuevoEntrenamiento_UI.h"
#include "exam/ReiniciarUIDespuesDeComprobar_UI.h"
#include "exam/ResponderEntrenamiento_UI.h"
#include "exam/SeleccionarButtonIntervaloExamen_UI.h"
#include "exam/SeleccionarButtonIntervaloResponder_UI.h"
#include "scene/ResaltarRespuestaActual.h"
#include "scene/Theme.h"
#include "screens/ValoresPanel.h"

namespace scene {
namespace {

// The question area: two rows while answering, most of the screen after the check.
constexpr float kPreguntasArriba = 380;
constexpr float kPreguntasAltoRespondiendo = 2 * Theme::kCellSize + 3 * Theme::kTight;
constexpr float kPreguntasAltoComprobado = 920;
constexpr int kColumnasPreguntas = 6;
// Answer cells: wide enough for the longest label ("m10 ≡") in button type, a thumb high.
constexpr int kColumnasRespuestas = 4;
constexpr plat::Vec2 kCeldaRespuesta{231, 120};
constexpr float kMarca = 44;

struct Plantillas {
    plat::UiNode* pregunta = nullptr;
    plat::UiNode* respuesta = nullptr;
    plat::UiNode* bien = nullptr;
    plat::UiNode* mal = nullptr;
};

// A viewport whose child 0 is a grid that grows with its rows and scrolls.
plat::UiNode& BuildGridDesplazable(plat::UiNode& parent, const std::string& vista, const std::string& nombre,
                                   int columnas, plat::Vec2 celda) {
    plat::UiNode& view = parent.AddChild(vista);
    view.rect = plat::RectTransform::Stretch();
    view.Add<plat::ScrollView>();
    view.Add<plat::Image>().color = Theme::kClear;
    plat::UiNode& grid = view.AddChild(nombre);
    grid.rect = plat::RectTransform::TopBand(0, 0);
    auto& layout = grid.Add<plat::GridLayout>();
    layout.columns = columnas;
    layout.cellSize = celda;
    layout.spacing = {Theme::kTight, Theme::kTight};
    layout.padding = {0, Theme::kTight, 0, Theme::kTight};
    layout.fitHeight = true;
    return grid;
}

plat::UiNode& BuildMarca(plat::UiNode& parent, const std::string& nombre, const plat::Color& color,
                         const std::string& signo) {
    // Authored active: a mark is a clone and keeps the template's own flag.
    plat::UiNode& marca = Theme::MakeImage(parent, nombre, color, kMarca / 2);
    marca.rect = plat::RectTransform::At(1, 0, kMarca, kMarca, -kMarca / 2 - 4, kMarca / 2 + 4);
    plat::UiNode& texto = Theme::MakeLabel(marca, "Signo", signo, TextStyle::Caption);
    texto.rect = plat::RectTransform::Stretch();
    texto.Get<plat::TextLabel>().color = Theme::kOnPrimary;
    texto.Get<plat::TextLabel>().bold = true;
    return marca;
}

Plantillas BuildPlantillas(plat::UiNode& panel) {
    // Templates live under a hidden holder: never drawn, cloned where they are needed.
    plat::UiNode& holder = panel.AddChild("Plantillas");
    holder.SetActive(false);
    Plantillas p;
    p.pregunta = &Theme::MakeButton(holder, "Button-Pregunta", "", ButtonStyle::Cell);
    p.pregunta->AddScript<SeleccionarButtonIntervaloExamen_UI>();
    // Checked questions stop taking taps but stay readable under their marks.
    p.pregunta->Get<plat::Button>().colors.disabled = Theme::kSurfaceAlt;
    p.respuesta = &Theme::MakeButton(holder, "Button-Respuesta", "", ButtonStyle::Secondary);
    p.respuesta->rect = plat::RectTransform::Stretch();
    p.respuesta->AddScript<SeleccionarButtonIntervaloResponder_UI>();
    p.bien = &BuildMarca(holder, "Marca-Bien", Theme::kRight, "\u2713");
    p.mal = &BuildMarca(holder, "Marca-Mal", Theme::kWrong, "\u2717");
    return p;
}

plat::UiNode& BuildPreguntas(SceneContext& ctx, plat::UiNode& panel, const Plantillas& p) {
    plat::UiNode& encabezado = Theme::MakeLabel(panel, "Texto-Preguntas", "", TextStyle::Heading);
    encabezado.rect = plat::RectTransform::TopBand(300, 70, Theme::kMargin);
    ctx.Fixed(texto::kPreguntas, encabezado);

    // The area whose height the check changes; its child 0's child 0 holds the question buttons.
    plat::UiNode& area = panel.AddChild("Area-Preguntas");
    area.rect = plat::RectTransform::TopBand(kPreguntasArriba, kPreguntasAltoRespondiendo, Theme::kMargin);
    plat::UiNode& grid = BuildGridDesplazable(area, "Scroll-Preguntas", "Grid-Preguntas", kColumnasPreguntas,
                                              {Theme::kCellSize, Theme::kCellSize});
    grid.AddScript<ClonarButtonIntervalo_UI>().buttonAClonar = p.pregunta;
    ctx.Register("Grid-Preguntas", grid);
    return area;
}

plat::UiNode& BuildRespuestas(SceneContext& ctx, plat::UiNode& panel, const Plantillas& p) {
    plat::UiNode& bloque = panel.AddChild("Bloque-Respuestas");
    bloque.rect = plat::RectTransform::TopBand(740, 820);

    plat::UiNode& encabezado = Theme::MakeLabel(bloque, "Texto-Respuestas", "", TextStyle::Heading);
    encabezado.rect = plat::RectTransform::TopBand(0, 70, Theme::kMargin);
    ctx.Fixed(texto::kRespuestas, encabezado);

    plat::UiNode& ayuda = Theme::MakeLabel(bloque, "Texto-Ayuda", "", TextStyle::Muted);
    ayuda.rect = plat::RectTransform::TopBand(76, 84, Theme::kMargin);
    ctx.Fixed(texto::kAyudaRespuesta, ayuda);

    plat::UiNode& marco = bloque.AddChild("Marco-Respuestas");
    marco.rect = plat::RectTransform::TopBand(170, 650, Theme::kMargin);
    plat::UiNode& grid =
        BuildGridDesplazable(marco, "Scroll-Respuestas", "Grid-Respuestas", kColumnasRespuestas, kCeldaRespuesta);
    // One cell per catalogue interval, all hidden until an interval is switched on:
    // the grid places only the active ones.
    for (int i = 0; i < kCeldasRespuesta; ++i) {
        grid.AddChild("Celda-" + std::to_string(i)).SetActive(false);
    }
    grid.AddScript<ClonarButton_UI>().buttonAClonar = p.respuesta;
    grid.AddScript<ResaltarRespuestaActual>();
    ctx.Register("Grid-Respuestas", grid);
    return bloque;
}

struct Resultado {
    plat::UiNode* bloque = nullptr;
    plat::UiNode* mensaje = nullptr;
    plat::TextLabel* bien = nullptr;
    plat::TextLabel* mal = nullptr;
};

plat::UiNode& BuildCuenta(SceneContext& ctx, plat::UiNode& fila, float x, int etiqueta, const std::string& nombre,
                          const plat::Color& color) {
    plat::UiNode& caption = Theme::MakeLabel(fila, nombre + "Etiqueta", "", TextStyle::Caption);
    caption.rect = plat::RectTransform::At(x, 0, 420, 50, 0, 25);
    ctx.Fixed(etiqueta, caption);
    plat::UiNode& cuenta = Theme::MakeLabel(fila, nombre, "", TextStyle::Title);
    cuenta.rect = plat::RectTransform::At(x, 0, 420, 90, 0, 100);
    cuenta.Get<plat::TextLabel>().color = color;
    return cuenta;
}

Resultado BuildResultado(SceneContext& ctx, plat::UiNode& panel) {
    Resultado r;
    plat::UiNode& bloque = panel.AddChild("Bloque-Resultado");
    bloque.rect = plat::RectTransform::TopBand(kPreguntasArriba + kPreguntasAltoComprobado + Theme::kGap, 260);
    bloque.SetActive(false);
    r.bloque = &bloque;

    plat::UiNode& mensaje = Theme::MakeLabel(bloque, "Texto-MensajeEntrenar", "", TextStyle::Body);
    mensaje.rect = plat::RectTransform::TopBand(0, 80, Theme::kMargin);
    r.mensaje = &mensaje;

    plat::UiNode& fila = bloque.AddChild("Cuentas");
    fila.rect = plat::RectTransform::TopBand(100, 150);
    r.bien = &BuildCuenta(ctx, fila, 0.27F, texto::kBien, "Texto-Bien", Theme::kRight).Get<plat::TextLabel>();
    r.mal = &BuildCuenta(ctx, fila, 0.73F, texto::kMal, "Texto-Mal", Theme::kWrong).Get<plat::TextLabel>();
    return r;
}

plat::UiNode& BuildDisposicion(plat::UiNode& panel, plat::UiNode& area, plat::UiNode& respuestas, const Resultado& r,
                               plat::UiNode& comprobar) {
    plat::UiNode& disposicion = panel.AddChild("Disposicion");
    disposicion.rect = plat::RectTransform::At(0, 0, 0, 0);

    auto& despues = disposicion.AddScript<ActualizarUIDespuesDeComprobar_UI>();
    despues.elementosUIaDesactivar = {&respuestas};
    despues.elementosUIaActivar = {r.bloque};
    despues.elementoUIaEscalar = &area;
    despues.nuevaEscalaEnY = kPreguntasAltoComprobado;
    despues.buttonComprobar = &comprobar;
    despues.colorMiRespuesta = Theme::kAccent;
    despues.colorRespuesta = Theme::kRight;
    despues.mensajeEntrenamiento = r.mensaje;

    auto& reinicio = disposicion.AddScript<ReiniciarUIDespuesDeComprobar_UI>();
    reinicio.elementosUIaActivar = {&respuestas};
    reinicio.elementosUIaDesactivar = {r.bloque};
    reinicio.elementoUIaEscalar = &area;
    reinicio.nuevaEscalaEnY = kPreguntasAltoRespondiendo;
    reinicio.buttonComprobar = &comprobar;
    reinicio.colorRespuesta = Theme::kPrimary;
    return disposicion;
}

}  // namespace

void BuildPanelEntrenar(SceneContext& ctx) {
    plat::UiNode& panel = Theme::MakePanel(*ctx.root, paneles::kEntrenar);
    panel.AddScript<ValoresPanel>().panelAnterior = &ctx.Node(paneles::kInicio);
    panel.SetActive(false);
    ctx.Register(paneles::kEntrenar, panel);

    plat::UiNode& titulo = Theme::MakeLabel(panel, "Texto-Titulo", "", TextStyle::Title);
    titulo.rect = plat::RectTransform::TopBand(190, 100, Theme::kMargin);
    ctx.Fixed(texto::kTituloEntrenar, titulo);

    const Plantillas plantillas = BuildPlantillas(panel);
    plat::UiNode& area = BuildPreguntas(ctx, panel, plantillas);
    plat::UiNode& respuestas = BuildRespuestas(ctx, panel, plantillas);
    const Resultado resultado = BuildResultado(ctx, panel);

    plat::UiNode& acciones = panel.AddChild("Acciones-Entrenar");
    acciones.rect = plat::RectTransform::TopBand(1640, Theme::kButtonHeight, Theme::kMargin);
    plat::UiNode& comprobar = Theme::MakeButton(acciones, "Button-Comprobar", "", ButtonStyle::Primary);
    comprobar.rect = plat::RectTransform::At(0, 0.5F, 560, Theme::kButtonHeight, 280, 0);
    plat::UiNode& nuevo = Theme::MakeButton(acciones, "Button-NuevoExamen", "", ButtonStyle::Secondary);
    nuevo.rect = plat::RectTransform::At(1, 0.5F, 400, Theme::kButtonHeight, -200, 0);
    ctx.Fixed(texto::kNuevoExamen, nuevo.Child(0));

    plat::UiNode& disposicion = BuildDisposicion(panel, area, respuestas, resultado, comprobar);

    auto& check = comprobar.AddScript<ComprobarEntrenamiento>();
    check.entrenamientoRespondido = &ctx.Node("Grid-Preguntas");
    check.graficaResultadoBIEN = plantillas.bien;
    check.graficaResultadoMAL = plantillas.mal;
    check.actualizarUIdespuesDeComprobar = &disposicion;
    check.resultadoActualBIEN = resultado.bien;
    check.resultadoActualMAL = resultado.mal;

    plat::UiNode& escuchar = ctx.Node("Button-Escuchar");
    plat::UiNode& responder = ctx.Node("Button-Responder");
    plat::UiNode& rutinas = ctx.Node("Rutinas-Escuchar");
    auto& nuevoExamen = nuevo.AddScript<IniciarNuevoEntrenamiento_UI>();
    nuevoExamen.panelOcultar = &panel;
    nuevoExamen.panelMostrar = &ctx.Node(paneles::kEscuchar);
    nuevoExamen.mensajeEntrenamiento = &ctx.Node("Texto-Mensaje");
    nuevoExamen.buttonEscucharTest = &escuchar;
    nuevoExamen.buttonResponderTest = &responder;
    nuevoExamen.objetoRutinasPE = &rutinas;

    // The listening panel's buttons point into this panel.
    auto& examen = escuchar.GetScript<CrearNuevoExamenIntervaloEntrenamiento>();
    examen.glgIntervalo = &ctx.Node("Grid-Preguntas");
    examen.reiniciarUIdespuesDeComprobar = &disposicion;
    responder.GetScript<ResponderEntrenamiento_UI>().panelMostrar = &panel;
}

}  // namespace scene
