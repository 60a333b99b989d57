#include "scene/PanelPersonalizar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Textos.h"
#include "custom/ActivarDesactivarToggleFilasColumnas_UI.h"
#include "custom/ActivarDesactivarToggleTodos_UI.h"
#include "custom/ActivarDesactivarToggle_UI.h"
#include "custom/ActivarDesactivarVistaToggleOButton_UI.h"
#include "custom/ClonarToggleYButton_UI.h"
#include "custom/SalvarConfiguracionEntrenamiento.h"
#include "custom/SliderTiempo_UI.h"
#include "custom/SliderVecesRepetir_UI.h"
#include "exam/GestionarRutinasPanelPersonalizar.h"
#include "exam/ReproducirIntervalo_UI.h"
#include "platform/DesignFrame.h"
#include "scene/NombresRejilla.h"
#include "scene/PracticarFallos.h"
#include "scene/Theme.h"
#include "screens/MostrarOcultarPanel.h"
#include "screens/ValoresPanel.h"

namespace scene {
namespace {

// The grid: 20 rows of 5. Column 0 holds the all toggle and the row toggles,
// column 1 the row captions, columns 2 to 4 the cells. Cells are a little wider
// than a checkbox so it sits in the middle; the gap between columns carries the
// wider captions.
constexpr int kColumnas = 5;
constexpr int kFilas = 20;
// A grid of many toggles: 44 dp cells with 8 dp gaps between the rows, scrolling.
constexpr plat::Vec2 kCelda{Theme::kTargetDense, Theme::kTargetDense};
constexpr plat::Vec2 kEspacio{81, Theme::kGapDense};
constexpr float kAnchoCaption = kCelda.x + kEspacio.x;

constexpr float kVistaArriba = 306;
// The practise button's row, under the view toggle's, then the column captions.
constexpr float kPracticarArriba = kVistaArriba + Theme::kSwitchHeight + Theme::kGap;
constexpr float kCabeceraArriba = kPracticarArriba + Theme::kButtonHeight + Theme::kTight;
constexpr float kGridArriba = kCabeceraArriba + kCelda.y + Theme::kTight;
// Two labelled sliders, each a finger high, and the save button.
constexpr float kEtiquetaAlto = 50;
constexpr float kOpcionesAlto = 2 * (kEtiquetaAlto + Theme::kTarget) + Theme::kTight + Theme::kButtonHeight;
constexpr float kOpcionesArriba = plat::kReferenceHeight - Theme::kGap - kOpcionesAlto;
constexpr float kGridAlto = kOpcionesArriba - Theme::kGap - kGridArriba;
// A switch a finger high around the pill the eye sees.
constexpr float kSubidaInterruptor = (Theme::kTarget - Theme::kSwitchHeight) / 2;

constexpr const char* kInicioFila = "InicioFila";
constexpr const char* kInicioColumna = "InicioColumna";

plat::GridLayout& Rejilla(plat::UiNode& node) {
    auto& layout = node.Add<plat::GridLayout>();
    layout.columns = kColumnas;
    layout.cellSize = kCelda;
    layout.spacing = kEspacio;
    return layout;
}

// A caption centred on its grid cell, wider than the cell.
plat::UiNode& Caption(plat::UiNode& celda, const std::string& nombre, const std::string& texto, TextStyle estilo) {
    plat::UiNode& label = Theme::MakeLabel(celda, nombre, texto, estilo);
    label.rect = plat::RectTransform::At(0.5F, 0.5F, kAnchoCaption, kCelda.y);
    return label;
}

struct Plantillas {
    plat::UiNode* toggle = nullptr;
    plat::UiNode* reproducir = nullptr;
};

Plantillas BuildPlantillas(plat::UiNode& panel, plat::UiNode& rutinas) {
    plat::UiNode& holder = panel.AddChild("Plantillas");
    holder.SetActive(false);
    Plantillas p;
    p.toggle = &Theme::MakeToggle(holder, "Toggle-Celda");
    // Cells are square in both layouts: the box is the whole cell.
    p.toggle->rect = plat::RectTransform::Stretch();
    // The box fills its cell: a box smaller than the cell would sit off its centre.
    p.toggle->Get<plat::Toggle>().drawHeight = 0;
    p.toggle->AddScript<ActivarDesactivarToggle_UI>();
    // Hidden in every cell until the view toggle shows the play buttons.
    p.reproducir = &Theme::MakeButton(holder, "Button-Reproducir", "\u25B6", ButtonStyle::Cell);
    p.reproducir->rect = plat::RectTransform::Stretch(0, 4, 0, 4);
    p.reproducir->Child(0).Get<plat::TextLabel>().color = Theme::kPrimary;
    p.reproducir->AddScript<ReproducirIntervalo_UI>().objetoRutinasPP = &rutinas;
    p.reproducir->SetActive(false);
    return p;
}

// Line toggles fill with the accent, so they read apart from the cells they switch.
void MarcarLinea(plat::UiNode& toggle) {
    auto& t = toggle.Get<plat::Toggle>();
    t.onColor = Theme::kAccent;
    t.offColor = Theme::kAccentSoft;
    // The box fills its grid cell, like the cells it switches.
    t.drawHeight = 0;
}

// The line toggles: a row toggle switches the three cells of its row, a column
// toggle the 19 cells of its column, the all toggle the three column toggles.
plat::UiNode& LineaToggle(plat::UiNode& grid, const std::string& nombre, const char* tag, int referencia,
                          int desplazamiento, int fin) {
    plat::UiNode& node = Theme::MakeToggle(grid, nombre);
    MarcarLinea(node);
    node.SetTag(tag);
    auto& s = node.AddScript<ActivarDesactivarToggleFilasColumnas_UI>();
    s.indiceReferencia = referencia;
    s.desplazamiento = desplazamiento;
    s.indiceFinCiclo = fin;
    return node;
}

void BuildFilaCero(SceneContext& ctx, plat::UiNode& grid) {
    plat::UiNode& todos = Theme::MakeToggle(grid, "Toggle-Todos");
    MarcarLinea(todos);
    auto& s = todos.AddScript<ActivarDesactivarToggleTodos_UI>();
    s.indiceReferencia = 2;
    s.desplazamiento = 1;
    s.indiceFinCiclo = kColumnas;
    plat::UiNode& celda = grid.AddChild("Celda-Todos");
    ctx.Fixed(texto::kTodosIntervalos, Caption(celda, "Texto-Todos", "", TextStyle::Button));
    for (int c = 2; c < kColumnas; ++c) {
        LineaToggle(grid, "Toggle-Columna-" + std::to_string(c - 1), kInicioColumna, kColumnas + c, kColumnas,
                    kColumnas * kFilas);
    }
}

void BuildFilas(plat::UiNode& grid) {
    for (int r = 1; r < kFilas; ++r) {
        const int inicio = kColumnas * r;
        LineaToggle(grid, "Toggle-Fila-" + std::to_string(r), kInicioFila, inicio + 2, 1, inicio + kColumnas);
        plat::UiNode& celda = grid.AddChild("Celda-Fila-" + std::to_string(r));
        Caption(celda, "Texto-Fila", kTamanosIntervalo[r - 1], TextStyle::Button);
        for (int c = 0; c < 3; ++c) {
            grid.AddChild(std::to_string(3 * (r - 1) + c));
        }
    }
}

plat::UiNode& BuildCabecera(SceneContext& ctx, plat::UiNode& panel) {
    // The same columns as the grid, so each caption stands over its column.
    plat::UiNode& cabecera = panel.AddChild("Cabecera-Intervalos");
    cabecera.rect = plat::RectTransform::TopBand(kCabeceraArriba, kCelda.y, Theme::kMargin);
    Rejilla(cabecera);
    cabecera.AddChild("Vacia-0");
    cabecera.AddChild("Vacia-1");
    for (const Columna& columna : kColumnasCelda) {
        plat::UiNode& celda = cabecera.AddChild(std::string("Columna-") + columna.nombre);
        plat::UiNode& caption = Caption(celda, columna.nombre, "", TextStyle::Caption);
        caption.rect = plat::RectTransform::At(0.5F, 0, kAnchoCaption, 44, 0, 22);
        caption.Get<plat::TextLabel>().fontSize = kCaptionColumna;
        caption.Get<plat::TextLabel>().color = Theme::kInkSoft;
        ctx.Fixed(columna.texto, caption);
        ctx.Register(columna.nombre, caption);
        plat::UiNode& flecha = Caption(celda, "Flecha", columna.flecha, TextStyle::Button);
        flecha.rect = plat::RectTransform::At(0.5F, 1, kAnchoCaption, 48, 0, -26);
        flecha.Get<plat::TextLabel>().color = Theme::kPrimary;
    }
    return cabecera;
}

plat::UiNode& BuildGrid(SceneContext& ctx, plat::UiNode& panel, const Plantillas& p) {
    plat::UiNode& marco = panel.AddChild("Marco-Intervalos");
    // Down to the options at the foot: a taller frame shows more rows.
    marco.rect = plat::RectTransform::Stretch(Theme::kMargin, kGridArriba, Theme::kMargin,
                                              plat::kReferenceHeight - kGridArriba - kGridAlto);
    plat::UiNode& scroll = Theme::MakeScrollView(marco, "Scroll-Intervalos");
    plat::UiNode& grid = scroll.AddChild("Grid-Intervalos");
    grid.rect = plat::RectTransform::TopBand(0, 0);
    auto& layout = Rejilla(grid);
    layout.fitHeight = true;
    layout.padding = {0, Theme::kTight, 0, Theme::kSection};
    BuildFilaCero(ctx, grid);
    BuildFilas(grid);
    auto& clonar = grid.AddScript<ClonarToggleYButton_UI>();
    clonar.toggleClonar = p.toggle;
    clonar.buttonClonar = p.reproducir;
    ctx.Register("Grid-Intervalos", grid);
    return grid;
}

void BuildVista(SceneContext& ctx, plat::UiNode& panel, plat::UiNode& grid) {
    // The caption is a fixed label: any text here makes room for it and is replaced at start.
    plat::UiNode& vista = Theme::MakeToggle(panel, "Toggle-Vista", " ", plat::ToggleStyle::Switch);
    vista.rect = plat::RectTransform::TopBand(kVistaArriba - kSubidaInterruptor, Theme::kTarget, Theme::kMargin);
    ctx.Fixed(texto::kVistaEscuchar, vista.Child(0));
    vista.AddScript<ActivarDesactivarVistaToggleOButton_UI>().padre = &grid;
}

plat::UiNode& BuildEtiqueta(plat::UiNode& opciones, const std::string& nombre, float y) {
    plat::UiNode& label = Theme::MakeLabel(opciones, nombre, "", TextStyle::Body);
    label.rect = plat::RectTransform::TopBand(y, kEtiquetaAlto);
    label.Get<plat::TextLabel>().fontSize = 38;
    return label;
}

void BuildOpciones(SceneContext& ctx, plat::UiNode& panel, plat::UiNode& rutinas) {
    // Two levels below the panel: the save button finds the panel it leaves by walking up.
    plat::UiNode& opciones = panel.AddChild("Opciones");
    opciones.rect = plat::RectTransform::TopBand(kOpcionesArriba, kOpcionesAlto, Theme::kMargin);
    // At the foot of the frame, however tall it is.
    opciones.rect.anchorMin.y = 1;
    opciones.rect.anchorMax.y = 1;
    opciones.rect.anchoredPosition.y = kOpcionesArriba - plat::kReferenceHeight;

    constexpr float kFila = kEtiquetaAlto + Theme::kTarget;
    plat::UiNode& etiquetaRepeticiones = BuildEtiqueta(opciones, "Texto-Repeticiones", 0);
    plat::UiNode& repeticiones = Theme::MakeSlider(opciones, "Slider-Repeticiones", 1, 10, true);
    repeticiones.rect = plat::RectTransform::TopBand(kEtiquetaAlto, Theme::kTarget, Theme::kMargin);
    plat::UiNode& etiquetaTiempo = BuildEtiqueta(opciones, "Texto-Tiempo", kFila);
    plat::UiNode& tiempo = Theme::MakeSlider(opciones, "Slider-Tiempo", 1, 30, true);
    tiempo.rect = plat::RectTransform::TopBand(kFila + kEtiquetaAlto, Theme::kTarget, Theme::kMargin);

    repeticiones.Add<plat::Accessible>().labelledBy = {&etiquetaRepeticiones};
    tiempo.Add<plat::Accessible>().labelledBy = {&etiquetaTiempo};
    tiempo.AddScript<SliderTiempo_UI>().tiempo = &etiquetaTiempo;
    auto& s = repeticiones.AddScript<SliderVecesRepetir_UI>();
    s.vecesRepetir = &etiquetaRepeticiones;
    s.sliderTiempo = &tiempo;

    plat::UiNode& guardar = Theme::MakeButton(opciones, "Button-Guardar", "", ButtonStyle::Primary);
    guardar.rect =
        plat::RectTransform::At(0.5F, 1, Theme::kWideButtonWidth, Theme::kButtonHeight, 0, -Theme::kButtonHeight / 2);
    ctx.Fixed(texto::kGuardarOpciones, guardar.Child(0));
    auto& salvar = guardar.AddScript<SalvarConfiguracionEntrenamiento>();
    salvar.vecesRepetir = &repeticiones.Get<plat::Slider>();
    salvar.tiempo = &tiempo.Get<plat::Slider>();
    salvar.glgResponder = &ctx.Node("Grid-Respuestas");
    salvar.objetoRutinasPP = &rutinas;
    salvar.panelMostrar = &ctx.Node(paneles::kNiveles);
    salvar.objetoNotificacion = &ctx.Node("Notificacion");
    ctx.Register("Button-Guardar", guardar);
}

// Landscape: the whole grid in the left column, its twenty rows without
// scrolling, and the title, the view switch, the practise button and the
// options in the right one. A new control goes in the right column here.
void Apaisado(plat::Arrangement& a, plat::UiNode& /*panel*/, const plat::Rect& marco) {
    constexpr float kM = Theme::kMarginWide;
    constexpr float kArriba = Theme::kTopBarHeightWide + Theme::kTight;
    constexpr float kCabeceraAlto = 84;
    constexpr float kGridArribaAncho = kArriba + kCabeceraAlto;
    constexpr float kAnchoIzquierda = 1000;
    const float paso = std::floor((marco.h - Theme::kTight - kGridArribaAncho) / kFilas);
    const float celda = std::floor(paso * 0.84F);
    const plat::Vec2 espacio{140, paso - celda};
    const float anchoGrid = kColumnas * celda + (kColumnas - 1) * espacio.x;
    const float x0 = kM + (kAnchoIzquierda - kM - anchoGrid) / 2;
    const float anchoCaption = celda + espacio.x;

    plat::UiNode& cabecera = a.Change("Cabecera-Intervalos");
    cabecera.rect = plat::RectTransform::Box(x0, kArriba, anchoGrid, kCabeceraAlto);
    cabecera.Get<plat::GridLayout>().cellSize = {celda, kCabeceraAlto};
    cabecera.Get<plat::GridLayout>().spacing = {espacio.x, 0};
    for (const Columna& columna : kColumnasCelda) {
        plat::UiNode& caption = a.Change(columna.nombre);
        caption.rect = plat::RectTransform::At(0.5F, 0, anchoCaption, 36, 0, 18);
        plat::UiNode& flecha = a.Change(*caption.Parent()->FindChild("Flecha"));
        flecha.rect = plat::RectTransform::At(0.5F, 1, anchoCaption, 44, 0, -22);
        flecha.Get<plat::TextLabel>().fontSize = 38;
    }

    a.Change("Marco-Intervalos").rect = plat::RectTransform::Box(x0, kGridArribaAncho, anchoGrid, kFilas * paso);
    plat::UiNode& grid = a.Change("Grid-Intervalos");
    auto& layout = grid.Get<plat::GridLayout>();
    layout.cellSize = {celda, celda};
    layout.spacing = espacio;
    layout.padding = {0, espacio.y / 2, 0, espacio.y / 2};
    for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
        plat::UiNode& celdaNodo = grid.Child(i);
        // A cell's play button (cloned at load, kept for the tree's life): its sign fits the smaller cell.
        if (plat::UiNode* reproducir = celdaNodo.FindChild("Button-Reproducir")) {
            a.Change(*reproducir).rect = plat::RectTransform::Stretch();
            plat::UiNode& signo = a.Change(reproducir->Child(0));
            signo.rect = plat::RectTransform::Stretch();
            signo.Get<plat::TextLabel>().fontSize = std::floor(celda * 0.6F);
        }
        if (celdaNodo.Name().rfind("Celda-", 0) == 0 && celdaNodo.ChildCount() > 0) {
            plat::UiNode& caption = a.Change(celdaNodo.Child(0));
            caption.rect = plat::RectTransform::At(0.5F, 0.5F, anchoCaption, celda);
            caption.Get<plat::TextLabel>().fontSize = std::min(Theme::kButtonSize, celda * 0.8F);
        }
    }

    constexpr float kDerecha = kAnchoIzquierda + Theme::kColumnGapWide / 2;
    constexpr float kAnchoDerecha = plat::DesignFrame::kLandscapeWidth - kM - kDerecha;
    plat::UiNode& titulo = a.Change("Texto-Titulo");
    titulo.rect = plat::RectTransform::Box(kDerecha, kArriba, kAnchoDerecha, 80);
    titulo.Get<plat::TextLabel>().fontSize = Theme::kTitleSizeWide;
    float y = kArriba + 80 + Theme::kTight;
    a.Change("Toggle-Vista").rect = plat::RectTransform::Box(kDerecha, y, kAnchoDerecha, Theme::kTargetWide);
    y += Theme::kTargetWide + Theme::kGap;
    // The starter set takes the place of practise what you miss while nothing is switched on.
    for (const char* boton : {"Button-PracticarFallos", "Button-Iniciales"}) {
        a.Change(boton).rect = plat::RectTransform::Box(kDerecha + (kAnchoDerecha - Theme::kWideButtonWidth) / 2, y,
                                                        Theme::kWideButtonWidth, Theme::kTargetWide);
    }
    for (const char* etiqueta : {"Texto-Repeticiones", "Texto-Tiempo"}) {
        a.Change(etiqueta).Get<plat::TextLabel>().fontSize = 30;
    }
    a.Change("Opciones").rect =
        plat::RectTransform::Box(kDerecha, marco.h - Theme::kGap - kOpcionesAlto, kAnchoDerecha, kOpcionesAlto);
}

}  // namespace

void BuildPanelPersonalizar(SceneContext& ctx) {
    plat::UiNode& panel = Theme::MakePanel(*ctx.root, paneles::kPersonalizar);
    panel.AddScript<ValoresPanel>();
    panel.SetActive(false);
    ctx.Register(paneles::kPersonalizar, panel);

    plat::UiNode& titulo = Theme::MakeLabel(panel, "Texto-Titulo", "", TextStyle::Title);
    titulo.rect = plat::RectTransform::TopBand(196, 100, Theme::kMargin);
    ctx.Fixed(texto::kTituloPersonalizar, titulo);

    // The previews play on this node's routine manager, so saving or leaving stops them.
    plat::UiNode& rutinas = panel.AddChild("Rutinas-Personalizar");
    rutinas.rect = plat::RectTransform::At(0, 0, 0, 0);
    rutinas.AddScript<GestionarRutinasPanelPersonalizar>().notas = &ctx.Node("Notas");
    ctx.Register("Rutinas-Personalizar", rutinas);

    const Plantillas plantillas = BuildPlantillas(panel, rutinas);
    plat::UiNode& cabecera = BuildCabecera(ctx, panel);
    plat::UiNode& grid = BuildGrid(ctx, panel, plantillas);
    grid.AddScript<NombresRejilla>().cabecera = &cabecera;
    BuildVista(ctx, panel, grid);
    BuildPracticarFallos(panel, grid, kPracticarArriba);
    BuildOpciones(ctx, panel, rutinas);
    panel.Add<plat::Arrangement>().landscape = Apaisado;

    // The home panel's way into training.
    plat::UiNode& ir = Theme::MakeButton(ctx.Node("Inicio-Botones"), "Ir-Personalizar", "", ButtonStyle::Accent);
    ctx.Fixed(texto::kIrPersonalizar, ir.Child(0));
    ir.AddScript<MostrarOcultarPanel>().panelMostrar = &panel;
}

}  // namespace scene
