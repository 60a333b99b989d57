#include "scene/PanelEntrenar.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/Textos.h"
#include "core/idioma/TextoSegunIdioma.h"
#include "exam/ActualizarUIDespuesDeComprobar_UI.h"
#include "exam/ClonarButtonIntervalo_UI.h"
#include "exam/ClonarButton_UI.h"
#include "exam/ComprobarEntrenamiento.h"
#include "exam/CrearNuevoExamenIntervaloEntrenamiento.h"
#include "exam/DestacarAyuda.h"
#include "exam/IniciarNuevoEntrenamiento_UI.h"
#include "exam/MarcaPregunta.h"
#include "exam/MostrarPuntuacion.h"
#include "exam/ReiniciarUIDespuesDeComprobar_UI.h"
#include "exam/ResponderEntrenamiento_UI.h"
#include "exam/SeleccionarButtonIntervaloExamen_UI.h"
#include "exam/SeleccionarButtonIntervaloResponder_UI.h"
#include "exam/SenalarSinRespuesta.h"
#include "platform/DesignFrame.h"
#include "scene/AnunciarTexto.h"
#include "scene/NombrePregunta.h"
#include "scene/RepasoPreguntas.h"
#include "scene/ResaltarRespuestaActual.h"
#include "scene/SeguirDebajoDe.h"
#include "scene/Theme.h"
#include "screens/ValoresPanel.h"

namespace scene {
namespace {

// Question tiles hold the longest label ("m10 ≡") on one line with the mark above
// it in a corner and, after a wrong answer, the asked interval below it.
constexpr int kColumnasPreguntas = 5;
constexpr plat::Vec2 kCeldaPregunta{184, 168};
constexpr float kLetraPregunta = 40;
constexpr float kLetraPedido = 30;
constexpr float kMarca = 48;
constexpr float kMargenMarca = 8;
// A mark's outline in outline widths: a wrong one three times a right one's.
constexpr float kBordeAcierto = 2;
constexpr float kBordeFallo = 6;
// The asked interval's line, at the foot of the tile, clear of the label's line.
constexpr float kPedidoArriba = 112;
// The question area: two rows while answering, three after the check.
constexpr float kPreguntasArriba = 380;
constexpr float kPreguntasAltoRespondiendo = 2 * kCeldaPregunta.y + 3 * Theme::kTight;
// Three rows of tiles, then the counts, the replay caption and the staff of the chosen tile.
constexpr float kPreguntasAltoComprobado = 3 * kCeldaPregunta.y + 4 * Theme::kTight;
// Answer cells: the longest label in button type on one line; a grid of many, so
// 44 dp high with 8 dp gaps, scrolling when all 57 intervals are on.
constexpr int kColumnasRespuestas = 4;
constexpr plat::Vec2 kCeldaRespuesta{228, Theme::kTargetDense};
constexpr float kRespuestasArriba = kPreguntasArriba + kPreguntasAltoRespondiendo + Theme::kGap;
constexpr float kAccionesArriba = 1640;
// Both captions on one line in every language ("Ver mis respuestas", "Nuevo examen").
constexpr float kAnchoComprobar = 540;
constexpr float kAnchoNuevo = plat::kReferenceWidth - 2 * Theme::kMargin - kAnchoComprobar - Theme::kGap;

struct Plantillas {
    plat::UiNode* pregunta = nullptr;
    plat::UiNode* respuesta = nullptr;
    plat::UiNode* bien = nullptr;
    plat::UiNode* mal = nullptr;
    plat::UiNode* solucion = nullptr;
};

// A viewport whose child 0 is a grid that grows with its rows and scrolls.
plat::UiNode& BuildGridDesplazable(plat::UiNode& parent, const std::string& vista, const std::string& nombre,
                                   int columnas, plat::Vec2 celda, float hueco) {
    plat::UiNode& view = Theme::MakeScrollView(parent, vista);
    plat::UiNode& grid = view.AddChild(nombre);
    grid.rect = plat::RectTransform::TopBand(0, 0);
    auto& layout = grid.Add<plat::GridLayout>();
    layout.columns = columnas;
    layout.cellSize = celda;
    layout.spacing = {hueco, hueco};
    layout.padding = {0, Theme::kTight, 0, Theme::kTight};
    layout.fitHeight = true;
    return grid;
}

// A mark covers its tile: a round sign in the top right corner and, on a wrong
// answer, the line for the asked interval at the foot.
plat::UiNode& BuildMarca(plat::UiNode& parent, const std::string& nombre, const plat::Color& color,
                         const plat::Color& tinte, const std::string& signo, bool fallo) {
    // Authored active: a mark is a clone and keeps the template's own flag.
    plat::UiNode& marca = parent.AddChild(nombre);
    marca.rect = plat::RectTransform::Stretch();
    // Not by colour alone: a wrong tile has a square sign and an outline three times as
    // wide, so the two differ in shape under any colour vision.
    plat::UiNode& circulo = Theme::MakeImage(marca, "Circulo", color, fallo ? Theme::kRadiusSmall / 3 : kMarca / 2);
    circulo.rect = plat::RectTransform::At(1, 0, kMarca, kMarca, -kMarca / 2 - kMargenMarca, kMarca / 2 + kMargenMarca);
    plat::UiNode& texto = Theme::MakeLabel(circulo, "Signo", signo, TextStyle::Caption);
    texto.rect = plat::RectTransform::Stretch();
    texto.Get<plat::TextLabel>().color = Theme::kOnPrimary;
    texto.Get<plat::TextLabel>().bold = true;
    texto.Get<plat::TextLabel>().fontSize = kMarca * 0.8F;
    auto& tinta = marca.AddScript<MarcaPregunta>();
    tinta.relleno = tinte;
    tinta.borde = color;
    tinta.anchoBorde = (fallo ? kBordeFallo : kBordeAcierto) * Theme::kOutline;
    return marca;
}

void BuildPedido(plat::UiNode& marca) {
    plat::UiNode& pedido = Theme::MakeLabel(marca, "Pedido", "", TextStyle::Caption);
    // A band at the foot of the tile, however tall the tile is.
    pedido.rect = plat::RectTransform::Stretch(Theme::kTight, 0, Theme::kTight, Theme::kTight / 2);
    pedido.rect.anchorMin.y = 1;
    pedido.rect.sizeDelta.y = kCeldaPregunta.y - kPedidoArriba - Theme::kTight / 2;
    pedido.rect.pivot.y = 1;
    pedido.rect.anchoredPosition.y = -Theme::kTight / 2;
    pedido.Get<plat::TextLabel>().fontSize = kLetraPedido;
    pedido.Get<plat::TextLabel>().bold = true;
    pedido.SetActive(false);
}

Plantillas BuildPlantillas(plat::UiNode& panel) {
    // Templates live under a hidden holder: never drawn, cloned where they are needed.
    plat::UiNode& holder = panel.AddChild("Plantillas");
    holder.SetActive(false);
    Plantillas p;
    p.pregunta = &Theme::MakeButton(holder, "Button-Pregunta", "", ButtonStyle::Cell);
    p.pregunta->rect.sizeDelta = kCeldaPregunta;
    p.pregunta->Child(0).Get<plat::TextLabel>().fontSize = kLetraPregunta;
    p.pregunta->Child(0).Get<plat::TextLabel>().wrap = false;
    p.pregunta->AddScript<SeleccionarButtonIntervaloExamen_UI>();
    p.pregunta->AddScript<SenalarSinRespuesta>();
    p.pregunta->AddScript<NombrePregunta>();
    // Checked questions stop taking taps but stay readable under their marks, which tint them.
    p.pregunta->Get<plat::Button>().colors.disabled = Theme::kSurfaceAlt;
    p.respuesta = &Theme::MakeButton(holder, "Button-Respuesta", "", ButtonStyle::Secondary);
    p.respuesta->rect = plat::RectTransform::Stretch();
    p.respuesta->AddScript<SeleccionarButtonIntervaloResponder_UI>();
    p.bien = &BuildMarca(holder, "Marca-Bien", Theme::kRight, Theme::kRightSoft, "\u2713", false);
    p.mal = &BuildMarca(holder, "Marca-Mal", Theme::kWrong, Theme::kWrongSoft, "\u2717", true);
    BuildPedido(*p.mal);
    // The solution is no score: the asked labels on plain tiles, no corner sign.
    p.solucion = &BuildMarca(holder, "Marca-Solucion", Theme::kPrimary, Theme::kSurface, "", false);
    p.solucion->Child(0).SetActive(false);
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
                                              kCeldaPregunta, Theme::kTight);
    grid.AddScript<ClonarButtonIntervalo_UI>().buttonAClonar = p.pregunta;
    ctx.Register("Grid-Preguntas", grid);
    return area;
}

plat::UiNode& BuildRespuestas(SceneContext& ctx, plat::UiNode& panel, const Plantillas& p) {
    plat::UiNode& bloque = panel.AddChild("Bloque-Respuestas");
    bloque.rect = plat::RectTransform::TopBand(kRespuestasArriba, kAccionesArriba - kRespuestasArriba - Theme::kGap);

    plat::UiNode& encabezado = Theme::MakeLabel(bloque, "Texto-Respuestas", "", TextStyle::Heading);
    encabezado.rect = plat::RectTransform::TopBand(0, 70, Theme::kMargin);
    ctx.Fixed(texto::kRespuestas, encabezado);

    plat::UiNode& ayuda = Theme::MakeLabel(bloque, "Texto-Ayuda", "", TextStyle::Muted);
    ayuda.rect = plat::RectTransform::TopBand(76, 50, Theme::kMargin);
    ctx.Fixed(texto::kAyudaRespuesta, ayuda);
    // It flashes when a question is tapped before an interval is chosen.
    auto& destacar = ayuda.AddScript<DestacarAyuda>();
    destacar.colorNormal = Theme::kInkSoft;
    destacar.colorDestacado = Theme::kAccent;

    plat::UiNode& leyenda = Theme::MakeLabel(bloque, "Texto-Leyenda", "", TextStyle::Muted);
    leyenda.rect = plat::RectTransform::TopBand(130, 50, Theme::kMargin);
    leyenda.AddScript<TextoSegunIdioma>().indice = texto::kLeyendaSignos;

    plat::UiNode& marco = bloque.AddChild("Marco-Respuestas");
    marco.rect = plat::RectTransform::Stretch(Theme::kMargin, 190, Theme::kMargin, 0);
    plat::UiNode& grid = BuildGridDesplazable(marco, "Scroll-Respuestas", "Grid-Respuestas", kColumnasRespuestas,
                                              kCeldaRespuesta, Theme::kGapDense);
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

constexpr float kAnchoCuenta = 320;

// A caption over a big number, centred at x (a fraction of the row's width).
plat::UiNode& BuildCuenta(plat::UiNode& fila, float x, const std::string& nombre, const plat::Color& color) {
    plat::UiNode& caption = Theme::MakeLabel(fila, nombre + "Etiqueta", "", TextStyle::Caption);
    caption.rect = plat::RectTransform::At(x, 0, kAnchoCuenta, 50, 0, 25);
    plat::UiNode& cuenta = Theme::MakeLabel(fila, nombre, "", TextStyle::Title);
    cuenta.rect = plat::RectTransform::At(x, 0, kAnchoCuenta, 90, 0, 100);
    cuenta.Get<plat::TextLabel>().color = color;
    return cuenta;
}

Resultado BuildResultado(SceneContext& ctx, plat::UiNode& panel, plat::UiNode& area) {
    Resultado r;
    plat::UiNode& bloque = panel.AddChild("Bloque-Resultado");
    bloque.rect = plat::RectTransform::TopBand(kPreguntasArriba + kPreguntasAltoComprobado + Theme::kGap, 240);
    bloque.SetActive(false);
    auto& debajo = bloque.AddScript<SeguirDebajoDe>();
    debajo.area = &area;
    debajo.contenido = &ctx.Node("Grid-Preguntas");
    debajo.hueco = Theme::kGap;
    r.bloque = &bloque;

    plat::UiNode& mensaje = Theme::MakeLabel(bloque, "Texto-MensajeEntrenar", "", TextStyle::Body);
    mensaje.rect = plat::RectTransform::TopBand(0, 70, Theme::kMargin);
    r.mensaje = &mensaje;

    // Right, the score, wrong: the score in the middle, where the eye lands.
    plat::UiNode& fila = bloque.AddChild("Cuentas");
    fila.rect = plat::RectTransform::TopBand(80, 150);
    plat::UiNode& bien = BuildCuenta(fila, 0.18F, "Texto-Bien", Theme::kRight);
    ctx.Fixed(texto::kBien, fila.Child(0));
    plat::UiNode& puntuacion = BuildCuenta(fila, 0.5F, "Texto-Puntuacion", Theme::kInk);
    puntuacion.AddScript<MostrarPuntuacion>();
    // After MostrarPuntuacion, so it reads the score of this frame.
    puntuacion.AddScript<AnunciarTexto>().etiqueta = texto::kEtiquetaPuntuacion;
    fila.Child(2).AddScript<TextoSegunIdioma>().indice = texto::kEtiquetaPuntuacion;
    plat::UiNode& mal = BuildCuenta(fila, 0.82F, "Texto-Mal", Theme::kWrong);
    ctx.Fixed(texto::kMal, fila.Child(4));
    r.bien = &bien.Get<plat::TextLabel>();
    r.mal = &mal.Get<plat::TextLabel>();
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

// Landscape: the question tiles in the left column, seven to a row, all forty
// at once; the answers, the actions and the key line in the right one, where the
// result block (counts and the staff) takes the answers' place after the check.
constexpr float kIzquierdaAncho = 800;
constexpr float kIzquierdaX = 32;
constexpr float kDerechaX = kIzquierdaX + kIzquierdaAncho + 24;
constexpr float kDerechaAncho = plat::DesignFrame::kLandscapeWidth - kDerechaX - 24;
constexpr int kColumnasPreguntasAncho = 7;
constexpr float kLetraPreguntaAncho = 28;
constexpr float kTeclasAlto = 44;

float AltoAreaAncho(const plat::Rect& marco) {
    return marco.h - (Theme::kTopBarHeightWide + Theme::kTight + 64) - Theme::kGap;
}

// What follows the exam's state, in either layout: the area's height, the tiles' type.
void Estado(plat::UiNode& panel, float respondiendo, float comprobado, float letra, bool quieto) {
    plat::UiNode& area = *panel.FindChild("Area-Preguntas");
    auto& despues = panel.FindChild("Disposicion")->GetScript<ActualizarUIDespuesDeComprobar_UI>();
    auto& reinicio = panel.FindChild("Disposicion")->GetScript<ReiniciarUIDespuesDeComprobar_UI>();
    despues.nuevaEscalaEnY = comprobado;
    reinicio.nuevaEscalaEnY = respondiendo;
    const bool respondido = !panel.FindChild("Bloque-Respuestas")->ActiveSelf();
    area.SetSizeWithCurrentAnchors(plat::Axis::Vertical, respondido ? comprobado : respondiendo);
    plat::UiNode& tiles = *panel.FindAny("Grid-Preguntas");
    for (std::size_t i = 0; i < tiles.ChildCount(); ++i) {
        plat::UiNode* texto = tiles.Child(i).FindChild("Text");
        if (plat::TextLabel* t = texto != nullptr ? texto->Find<plat::TextLabel>() : nullptr) {
            t->fontSize = letra;
        }
    }
    panel.FindChild("Bloque-Resultado")->GetScript<SeguirDebajoDe>().quieto = quieto;
}

// The marks' outlines, a wrong one three times as wide as a right one at any size.
void Bordes(plat::UiNode& panel, float escala) {
    for (const char* nombre : {"Marca-Bien", "Marca-Mal", "Marca-Solucion"}) {
        const bool fallo = std::string_view(nombre) == "Marca-Mal";
        panel.FindAny(nombre)->GetScript<MarcaPregunta>().anchoBorde =
            escala * (fallo ? kBordeFallo : kBordeAcierto) * Theme::kOutline;
    }
}

void Apaisado(plat::Arrangement& a, plat::UiNode& panel, const plat::Rect& marco) {
    constexpr float kArriba = Theme::kTopBarHeightWide + Theme::kTight;
    const float altoArea = AltoAreaAncho(marco);
    const float filas = 6;
    const plat::Vec2 celda{
        std::floor((kIzquierdaAncho - (kColumnasPreguntasAncho - 1) * Theme::kTight) / kColumnasPreguntasAncho),
        std::floor((altoArea - 2 * Theme::kTight - (filas - 1) * Theme::kTight) / filas)};

    plat::UiNode& encabezado = a.Change("Texto-Preguntas");
    encabezado.rect = plat::RectTransform::Box(kIzquierdaX, kArriba, kIzquierdaAncho, 56);
    encabezado.Get<plat::TextLabel>().fontSize = Theme::kHeadingSizeWide;
    a.Change("Area-Preguntas").rect = plat::RectTransform::Box(kIzquierdaX, kArriba + 64, kIzquierdaAncho, altoArea);
    auto& grid = a.Change("Grid-Preguntas").Get<plat::GridLayout>();
    grid.columns = kColumnasPreguntasAncho;
    grid.cellSize = celda;
    a.Change("Button-Pregunta").rect.sizeDelta = celda;
    a.Change(*panel.FindAny("Button-Pregunta")->FindChild("Text")).Get<plat::TextLabel>().fontSize =
        kLetraPreguntaAncho;

    plat::UiNode& titulo = a.Change("Texto-Titulo");
    titulo.rect = plat::RectTransform::Box(kDerechaX, kArriba, kDerechaAncho, 72);
    titulo.Get<plat::TextLabel>().fontSize = Theme::kTitleSizeWide;
    const float accionesY = marco.h - Theme::kGap - kTeclasAlto - Theme::kTight - Theme::kTargetWide;
    const float bloqueY = kArriba + 72 + Theme::kTight;
    a.Change("Bloque-Respuestas").rect = plat::RectTransform::Box(
        kDerechaX - Theme::kMargin, bloqueY, kDerechaAncho + 2 * Theme::kMargin, accionesY - Theme::kGap - bloqueY);
    a.Change("Texto-Respuestas").Get<plat::TextLabel>().fontSize = Theme::kHeadingSizeWide;
    auto& respuestas = a.Change("Grid-Respuestas").Get<plat::GridLayout>();
    respuestas.cellSize.y = Theme::kTargetWide;
    respuestas.spacing = {Theme::kGapDense, Theme::kTight};
    a.Change("Bloque-Resultado").rect =
        plat::RectTransform::Box(kDerechaX - Theme::kMargin, bloqueY, kDerechaAncho + 2 * Theme::kMargin, 240);

    a.Change("Acciones-Entrenar").rect =
        plat::RectTransform::Box(kDerechaX, accionesY, kDerechaAncho, Theme::kTargetWide);
    a.Change("Button-Comprobar").rect.sizeDelta.y = Theme::kTargetWide;
    a.Change("Button-NuevoExamen").rect.sizeDelta.y = Theme::kTargetWide;
    a.Change("Texto-Teclas").rect =
        plat::RectTransform::Box(kDerechaX, marco.h - Theme::kGap - kTeclasAlto, kDerechaAncho, kTeclasAlto);

    // Smaller signs on the smaller tiles, so the replay control, the mark and the
    // two labels keep apart.
    constexpr float kSigno = 34;
    constexpr float kMargenSigno = 6;
    for (const char* nombre : {"Marca-Bien", "Marca-Mal", "Marca-Solucion"}) {
        plat::UiNode& circulo = a.Change(*panel.FindAny(nombre)->FindChild("Circulo"));
        circulo.rect =
            plat::RectTransform::At(1, 0, kSigno, kSigno, -kSigno / 2 - kMargenSigno, kSigno / 2 + kMargenSigno);
        a.Change(circulo.Child(0)).Get<plat::TextLabel>().fontSize = kSigno * 0.8F;
    }
    plat::UiNode& pedido = a.Change(*panel.FindAny("Marca-Mal")->FindChild("Pedido"));
    pedido.rect.sizeDelta = {-kMargenSigno, 40};
    pedido.rect.anchoredPosition.x = 0;
    pedido.Get<plat::TextLabel>().fontSize = 18;
    plat::UiNode& icono = a.Change(*panel.FindAny("Button-ReproducirPregunta")->FindChild("Icono"));
    icono.rect = plat::RectTransform::At(0, 0, kSigno, kSigno, kSigno / 2 + kMargenSigno, kSigno / 2 + kMargenSigno);
    a.Change(icono.Child(0)).Get<plat::TextLabel>().fontSize = 24;

    Estado(panel, altoArea, altoArea, kLetraPreguntaAncho, true);
    Bordes(panel, 2.0F / 3);
}

void Vertical(plat::Arrangement& /*a*/, plat::UiNode& panel, const plat::Rect& /*marco*/) {
    Estado(panel, kPreguntasAltoRespondiendo, kPreguntasAltoComprobado, kLetraPregunta, false);
    Bordes(panel, 1);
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
    const Resultado resultado = BuildResultado(ctx, panel, area);
    BuildRepasoPreguntas(ctx, *plantillas.pregunta->Parent(), *resultado.bloque);

    plat::UiNode& acciones = panel.AddChild("Acciones-Entrenar");
    acciones.rect = plat::RectTransform::TopBand(kAccionesArriba, Theme::kButtonHeight, Theme::kMargin);
    plat::UiNode& comprobar = Theme::MakeButton(acciones, "Button-Comprobar", "", ButtonStyle::Primary);
    comprobar.rect = plat::RectTransform::At(0, 0.5F, kAnchoComprobar, Theme::kButtonHeight, kAnchoComprobar / 2, 0);
    plat::UiNode& nuevo = Theme::MakeButton(acciones, "Button-NuevoExamen", "", ButtonStyle::Secondary);
    nuevo.rect = plat::RectTransform::At(1, 0.5F, kAnchoNuevo, Theme::kButtonHeight, -kAnchoNuevo / 2, 0);
    ctx.Fixed(texto::kNuevoExamen, nuevo.Child(0));
    ctx.Register("Button-NuevoExamen", nuevo);

    plat::UiNode& disposicion = BuildDisposicion(panel, area, respuestas, resultado, comprobar);

    auto& check = comprobar.AddScript<ComprobarEntrenamiento>();
    check.entrenamientoRespondido = &ctx.Node("Grid-Preguntas");
    check.graficaResultadoBIEN = plantillas.bien;
    check.graficaResultadoMAL = plantillas.mal;
    check.graficaSolucion = plantillas.solucion;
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

    plat::UiNode& teclas = Theme::MakeLabel(panel, "Texto-Teclas", "", TextStyle::Muted);
    teclas.rect =
        plat::RectTransform::TopBand(kAccionesArriba + Theme::kButtonHeight + Theme::kGap, 50, Theme::kMargin);
    teclas.AddScript<TextoSegunIdioma>().indice = texto::kAyudaTeclasEntrenar;

    // Last, so it is drawn over the tiles it frames.
    plat::UiNode& anillo =
        Theme::MakeImage(panel, "Anillo-Foco", Theme::kClear, Theme::kRadiusSmall + Theme::kFocusGap);
    anillo.rect = plat::RectTransform::At(0, 0, 0, 0);
    anillo.rect.pivot = {0, 0};
    anillo.Get<plat::Image>().outline = Theme::kFocus;
    anillo.Get<plat::Image>().outlineWidth = Theme::kFocusWidth;
    anillo.SetActive(false);
    ctx.Register("Anillo-Foco", anillo);
    ctx.Register("Button-Comprobar", comprobar);

    auto& arreglo = panel.Add<plat::Arrangement>();
    arreglo.landscape = Apaisado;
    arreglo.portrait = Vertical;
}

}  // namespace scene
