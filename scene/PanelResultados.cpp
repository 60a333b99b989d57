/*
 * Builds the results list panel, hidden at first, with a mode switch, two totals, a scrolling list
 * and a row of links, plus the button in "Inicio-Botones" that opens it. The list's rows start
 * without cells; ClonarTextoResultadoACTIVOS_UI on the list receives the three cell templates and
 * both total labels. Positions are set for portrait, and Apaisado moves the same nodes, found by
 * name, for landscape. "Inicio-Botones" and the results table panel have to be registered before
 * this runs, while the progress page needs the "Acciones-Resultados" row registered here.
 */
#include "scene/PanelResultados.h"

#include <string>

#include "core/Textos.h"
#include "platform/DesignFrame.h"
#include "results/ActivarDesactivarVistaResultadosTODOS_UI.h"
#include "results/ClonarTextoResultadoACTIVOS_UI.h"
#include "scene/Theme.h"
#include "scene/Totales.h"
#include "screens/MostrarOcultarPanel.h"
#include "screens/ValoresPanel.h"

namespace scene {
namespace {

// One row per catalogue interval, each hidden and empty until it is listed.
constexpr int kFilas = 57;
constexpr float kAltoFila = 76;
// The list's frame runs from 596 to 1676, which leaves 40 above the row of links at 1716.
constexpr float kListaArriba = 596;
constexpr float kListaAlto = 1080;

// The three columns of a row: identifier, right count, wrong count.
constexpr float kFinId = 0.44F;
// The identifier gets 44 per cent of the row's width, and each of the two counts 28.
constexpr float kFinBien = 0.72F;

// A column over the full height of its parent, between two fractions of its width. With a zero
// sizeDelta the node is exactly as large as its anchors span: 0.44 to 0.72 of a row 1000 wide
// covers 440 to 720.
plat::RectTransform Columna(float desde, float hasta) {
    plat::RectTransform r;
    r.anchorMin = {desde, 0};
    r.anchorMax = {hasta, 1};
    r.sizeDelta = {0, 0};
    return r;
}

// An empty label filling one column of its parent. The heading and the cell templates both go
// through here, which keeps captions and figures lined up. The colour given replaces the one from
// the text style.
plat::UiNode& Celda(plat::UiNode& fila, const std::string& nombre, float desde, float hasta, const plat::Color& color,
                    TextStyle estilo) {
    plat::UiNode& label = Theme::MakeLabel(fila, nombre, "", estilo);
    label.rect = Columna(desde, hasta);
    label.Get<plat::TextLabel>().color = color;
    return label;
}

// One cell template for each column of a row. The nodes belong to the panel's tree, so this struct
// can be copied or dropped without affecting them.
struct Plantillas {
    plat::UiNode* id = nullptr;
    plat::UiNode* bien = nullptr;
    plat::UiNode* mal = nullptr;
};

// The inactive holder keeps the templates themselves out of sight. Their anchors are fractions of
// the parent, so a copy placed under a row falls in its proper column whatever the row's size.
Plantillas BuildPlantillas(plat::UiNode& panel) {
    plat::UiNode& holder = panel.AddChild("Plantillas");
    holder.SetActive(false);
    Plantillas p;
    p.id = &Celda(holder, "Texto-IdIntervalo", 0, kFinId, Theme::kInk, TextStyle::Button);
    p.bien = &Celda(holder, "Texto-ResultadoBien", kFinId, kFinBien, Theme::kRight, TextStyle::Button);
    p.mal = &Celda(holder, "Texto-ResultadoMal", kFinBien, 1, Theme::kWrong, TextStyle::Button);
    return p;
}

// The heading is added to the list before the rows, so it scrolls with them and is the list's
// first child. Code that walks the children by index has to allow for it.
void BuildEncabezado(SceneContext& ctx, plat::UiNode& lista) {
    plat::UiNode& encabezado = lista.AddChild("Encabezado");
    encabezado.rect.sizeDelta = {0, 64};
    // Each entry pairs a caption's text index with the same column bounds as the templates. A
    // change to the bounds belongs in kFinId and kFinBien, so that both follow.
    const std::pair<int, std::pair<float, float>> columnas[] = {{texto::kResultadosIntervalo, {0, kFinId}},
                                                                {texto::kResultadosBien, {kFinId, kFinBien}},
                                                                {texto::kResultadosMal, {kFinBien, 1}}};
    int i = 0;
    for (const auto& [indice, rango] : columnas) {
        plat::UiNode& label = Celda(encabezado, "Columna-" + std::to_string(i++), rango.first, rango.second,
                                    Theme::kInkSoft, TextStyle::Caption);
        ctx.Fixed(indice, label);
    }
}

// The frame has the fixed size, and the list inside the scroll view grows with its contents.
plat::UiNode& BuildLista(SceneContext& ctx, plat::UiNode& panel) {
    plat::UiNode& marco = panel.AddChild("Marco-Lista");
    marco.rect = plat::RectTransform::TopBand(kListaArriba, kListaAlto, Theme::kMargin);
    plat::UiNode& scroll = Theme::MakeScrollView(marco, "Scroll-Lista");
    plat::UiNode& lista = scroll.AddChild("Lista-Resultados");
    lista.rect = plat::RectTransform::TopBand(0, 0);
    auto& columna = lista.Add<plat::VerticalLayout>();
    columna.spacing = 6;
    columna.padding = {0, 0, 0, Theme::kSection};
    // With all the rows shown, the list is 64 + 57 x (76 + 6) = 4738 high before its bottom
    // padding, over four times the frame's 1080.
    columna.fitHeight = true;
    BuildEncabezado(ctx, lista);
    // 57 is the 19 interval sizes in three directions. A larger catalogue needs a larger kFilas,
    // or there are fewer rows than intervals.
    for (int i = 0; i < kFilas; ++i) {
        plat::UiNode& fila = Theme::MakeImage(lista, "Fila-" + std::to_string(i), Theme::kSurface, Theme::kRadiusSmall);
        fila.rect.sizeDelta = {0, kAltoFila};
        fila.SetActive(false);
    }
    ctx.Register("Lista-Resultados", lista);
    return lista;
}

// Landscape: the title, the switch, the totals and the ways on in the left
// column, the list in the right one, as tall as the window.
void Apaisado(plat::Arrangement& a, plat::UiNode& /*panel*/, const plat::Rect& marco) {
    constexpr float kArriba = Theme::kTopBarHeightWide + Theme::kTight;
    constexpr float kAncho = 852;
    constexpr float kDerecha = Theme::kMargin + kAncho + Theme::kSection;
    // The right column gets what remains of the landscape width after the left column, the space
    // between them and the outer margins.
    constexpr float kAnchoDerecha = plat::DesignFrame::kLandscapeWidth - Theme::kMargin - kDerecha;
    constexpr float kBoton = (kAncho - Theme::kGap) / 2;
    plat::UiNode& titulo = a.Change("Texto-Titulo");
    titulo.rect = plat::RectTransform::Box(Theme::kMargin, kArriba, kAncho, 80);
    titulo.Get<plat::TextLabel>().fontSize = Theme::kTitleSizeWide;
    a.Change("Toggle-Resultados").rect =
        plat::RectTransform::Box(Theme::kMargin, kArriba + 80 + Theme::kTight, kAncho, Theme::kTarget);
    // The switch already starts a kTight below the title, so the space between it and the totals
    // is kGap less kTight.
    a.Change("Totales").rect =
        plat::RectTransform::Box(Theme::kMargin, kArriba + 80 + Theme::kTarget + Theme::kGap, kAncho, 150);
    // Measured up from the bottom of the window, so the links stay at its foot whatever its
    // height.
    a.Change("Acciones-Resultados").rect = plat::RectTransform::Box(
        Theme::kMargin, marco.h - Theme::kGap - Theme::kButtonHeightWide, kAncho, Theme::kButtonHeightWide);
    a.Change("Ir-ResultadosTabla").rect =
        plat::RectTransform::At(0, 0.5F, kBoton, Theme::kButtonHeightWide, kBoton / 2, 0);
    // BuildPanelProgreso adds this button to the row after this panel is built. The name is looked
    // up when the arrangement runs, so the button has to exist by then.
    a.Change("Ir-Progreso").rect = plat::RectTransform::At(1, 0.5F, kBoton, Theme::kButtonHeightWide, -kBoton / 2, 0);
    a.Change("Marco-Lista").rect =
        plat::RectTransform::Box(kDerecha, kArriba, kAnchoDerecha, marco.h - kArriba - Theme::kGap);
}

}  // namespace

void BuildPanelResultados(SceneContext& ctx) {
    plat::UiNode& panel = Theme::MakePanel(*ctx.root, paneles::kResultados);
    panel.AddScript<ValoresPanel>();
    panel.SetActive(false);
    ctx.Register(paneles::kResultados, panel);

    plat::UiNode& titulo = Theme::MakeLabel(panel, "Texto-Titulo", "", TextStyle::Title);
    titulo.rect = plat::RectTransform::TopBand(196, 100, Theme::kMargin);
    ctx.Fixed(texto::kTituloResultados, titulo);

    // The switch with its caption beside it: the caption says which intervals are listed.
    plat::UiNode& modo = Theme::MakeToggle(panel, "Toggle-Resultados", " ", plat::ToggleStyle::Switch);
    // A finger high around the pill the eye sees, centred where the pill was.
    modo.rect =
        plat::RectTransform::TopBand(306 - (Theme::kTarget - Theme::kSwitchHeight) / 2, Theme::kTarget, Theme::kMargin);
    auto& vista = modo.AddScript<ActivarDesactivarVistaResultadosTODOS_UI>();
    // The caption is taken as the toggle's first child, so this depends on the order in which
    // MakeToggle builds its parts.
    vista.mensajeEntrenamiento = &modo.Child(0);

    plat::UiNode& totales = Theme::MakeCard(panel, "Totales");
    totales.rect = plat::RectTransform::TopBand(408, 150, Theme::kMargin);
    // Both returned labels are kept for the list's script, which is added further down.
    plat::TextLabel& bien =
        BuildTotal(ctx, totales, 0.25F, texto::kResultadosTotalBien, "Texto-TotalBien", Theme::kRight);
    plat::TextLabel& mal = BuildTotal(ctx, totales, 0.75F, texto::kResultadosTotalMal, "Texto-TotalMal", Theme::kWrong);

    const Plantillas plantillas = BuildPlantillas(panel);
    plat::UiNode& lista = BuildLista(ctx, panel);
    // Added once the heading and the rows are in place. It holds addresses of the templates and
    // totals, which have to stay alive as long as it does.
    auto& filas = lista.AddScript<ClonarTextoResultadoACTIVOS_UI>();
    filas.textIdIntervalo = plantillas.id;
    filas.textResultadoBIEN = plantillas.bien;
    filas.textResultadoMAL = plantillas.mal;
    filas.textoTotalBien = &bien;
    filas.textoTotalMal = &mal;

    // The way to the grid view; the row leaves room for more results pages.
    plat::UiNode& acciones = panel.AddChild("Acciones-Resultados");
    acciones.rect = plat::RectTransform::TopBand(1716, Theme::kButtonHeight, Theme::kMargin);
    ctx.Register("Acciones-Resultados", acciones);
    plat::UiNode& tabla = Theme::MakeButton(acciones, "Ir-ResultadosTabla", "", ButtonStyle::Secondary);
    // Covers the first 480 of the row, its centre 240 from the left edge. The progress button
    // takes 480 at the right edge, so the row has to be at least 960 wide to hold both.
    tabla.rect = plat::RectTransform::At(0, 0.5F, 480, Theme::kButtonHeight, 240, 0);
    ctx.Fixed(texto::kIrResultadosTabla, tabla.Child(0));
    tabla.AddScript<MostrarOcultarPanel>().panelMostrar = &ctx.Node(paneles::kResultadosTabla);

    plat::UiNode& ir = Theme::MakeButton(ctx.Node("Inicio-Botones"), "Ir-Resultados", "", ButtonStyle::Secondary);
    ctx.Fixed(texto::kIrResultados, ir.Child(0));
    ir.AddScript<MostrarOcultarPanel>().panelMostrar = &panel;
    panel.Add<plat::Arrangement>().landscape = Apaisado;
}

}  // namespace scene
