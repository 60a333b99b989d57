/*
 * Builds the results table panel, hidden at first, with interval sizes down the side, three
 * directions across and a cell for each pair. A GridLayout of five columns places the children in
 * the order they are added, so each row has to add exactly five. The cells are empty images named
 * by interval number, and ClonarTextoResultadoTODOS_UI, added after them, receives the label
 * template. The column captions get their text from the custom panel's captions, which have to be
 * registered before this runs.
 */
#include "scene/PanelResultadosTabla.h"

#include <string>

#include "core/Textos.h"
#include "core/idioma/ClonarTexto.h"
#include "platform/DesignFrame.h"
#include "results/ClonarTextoResultadoTODOS_UI.h"
#include "scene/PanelPersonalizar.h"
#include "scene/Theme.h"
#include "screens/ValoresPanel.h"

namespace scene {
namespace {

// The interval grid's shape: 20 rows of 5, cells in columns 2 to 4 of rows 1 to 19.
constexpr int kColumnas = 5;
// Row 0 holds the captions, so the other 19 have to match the 19 entries of kTamanosIntervalo. A
// larger value here would read past the end of that array.
constexpr int kFilas = 20;
constexpr plat::Vec2 kCelda{150, 84};
// Wide enough apart that each column caption stays on one line in every language.
constexpr plat::Vec2 kEspacio{58, 10};
// 150 + 58 = 208, the distance from one cell's centre to the next, so the boxes of neighbouring
// labels meet without overlapping.
constexpr float kAnchoTexto = kCelda.x + kEspacio.x;
constexpr float kTablaArriba = 390;
// The rows need 20 x 84 + 19 x 10 = 1870 before padding, more than this frame, so the table
// scrolls.
constexpr float kTablaAlto = 1480;
constexpr float kTituloLargo = 64;

// Centres a label on the cell, one gap wider than the cell itself. Without wrapping, a long text
// stays on one line and does not grow into the rows around it.
plat::UiNode& Texto(plat::UiNode& celda, const std::string& nombre, const std::string& texto, TextStyle estilo) {
    plat::UiNode& label = Theme::MakeLabel(celda, nombre, texto, estilo);
    label.rect = plat::RectTransform::At(0.5F, 0.5F, kAnchoTexto, kCelda.y);
    label.Get<plat::TextLabel>().wrap = false;
    return label;
}

// Row 0 carries the column captions: the custom panel's captions show their text
// here as well.
void BuildCabecera(SceneContext& ctx, plat::UiNode& tabla) {
    // Two empty nodes fill the first two places of row 0, so the captions fall over columns 2 to
    // 4.
    tabla.AddChild("Cabecera-0");
    tabla.AddChild("Cabecera-1");
    for (const Columna& columna : kColumnasCelda) {
        plat::UiNode& celda = tabla.AddChild(std::string("Cabecera-") + columna.nombre);
        plat::UiNode& label = Texto(celda, columna.nombre, "", TextStyle::Caption);
        // Replaces the centred box from Texto: the caption takes the top 40 of the cell and the
        // arrow the bottom 44, together its full height of 84.
        label.rect = plat::RectTransform::At(0.5F, 0, kAnchoTexto, 40, 0, 20);
        label.Get<plat::TextLabel>().fontSize = kCaptionColumna;
        label.Get<plat::TextLabel>().color = Theme::kInkSoft;
        // The copier goes on the custom panel's caption and points at the label made here. Both
        // bear the same name, but only the custom panel's is registered, so the lookup finds that
        // one.
        ctx.Node(columna.nombre).AddScript<ClonarTexto>().textoAClonar = &label.Get<plat::TextLabel>();
        plat::UiNode& flecha = Texto(celda, "Flecha", columna.flecha, TextStyle::Button);
        flecha.rect = plat::RectTransform::At(0.5F, 1, kAnchoTexto, 44, 0, -22);
        flecha.Get<plat::TextLabel>().color = Theme::kPrimary;
    }
}

plat::UiNode& BuildTabla(SceneContext& ctx, plat::UiNode& panel) {
    plat::UiNode& marco = panel.AddChild("Marco-Tabla");
    marco.rect = plat::RectTransform::TopBand(kTablaArriba, kTablaAlto, Theme::kMargin);
    plat::UiNode& scroll = Theme::MakeScrollView(marco, "Scroll-Tabla");
    plat::UiNode& tabla = scroll.AddChild("Tabla-Resultados");
    tabla.rect = plat::RectTransform::TopBand(0, 0);
    auto& layout = tabla.Add<plat::GridLayout>();
    // Five cells and four gaps make 5 x 150 + 4 x 58 = 982 across.
    layout.columns = kColumnas;
    layout.cellSize = kCelda;
    layout.spacing = kEspacio;
    layout.fitHeight = true;
    layout.padding = {0, Theme::kTight, 0, Theme::kSection};
    BuildCabecera(ctx, tabla);
    for (int r = 1; r < kFilas; ++r) {
        // An empty node, the size's caption and three cells make up the five places of a row.
        // Leaving one out would shift every later cell by a column.
        tabla.AddChild("Vacia-" + std::to_string(r));
        plat::UiNode& caption = tabla.AddChild("Fila-" + std::to_string(r));
        Texto(caption, "Texto-Fila", kTamanosIntervalo[r - 1], TextStyle::Button);
        for (int c = 0; c < 3; ++c) {
            // The name is the interval's number: row 5 (P4) with c = 1, descending, gives 3 x 4 +
            // 1 = 13. The names run from 0 to 56.
            plat::UiNode& celda =
                Theme::MakeImage(tabla, std::to_string(3 * (r - 1) + c), Theme::kSurface, Theme::kRadiusSmall);
            celda.Get<plat::Image>().outline = Theme::kLine;
            celda.Get<plat::Image>().outlineWidth = Theme::kOutline;
        }
    }
    ctx.Register("Tabla-Resultados", tabla);
    return tabla;
}

// Landscape, for now: the portrait table in the middle of the window, under a
// lower title, scrolling within the window's height.
void Apaisado(plat::Arrangement& a, plat::UiNode& /*panel*/, const plat::Rect& marco) {
    constexpr float kArriba = Theme::kTopBarHeightWide + Theme::kTight;
    // The left edge of a strip as wide as the portrait page, centred in the landscape width. The
    // margins are taken inside it.
    constexpr float kX = (plat::DesignFrame::kLandscapeWidth - plat::kReferenceWidth) / 2;
    constexpr float kAncho = plat::kReferenceWidth - 2 * Theme::kMargin;
    a.Change("Texto-Titulo").rect = plat::RectTransform::Box(kX + Theme::kMargin, kArriba, kAncho, 80);
    a.Change("Texto-Leyenda").rect = plat::RectTransform::Box(kX + Theme::kMargin, kArriba + 80, kAncho, 56);
    constexpr float kTabla = kArriba + 80 + 56 + Theme::kTight;
    a.Change("Marco-Tabla").rect =
        plat::RectTransform::Box(kX + Theme::kMargin, kTabla, kAncho, marco.h - kTabla - Theme::kGap);
}

}  // namespace

void BuildPanelResultadosTabla(SceneContext& ctx) {
    plat::UiNode& panel = Theme::MakePanel(*ctx.root, paneles::kResultadosTabla);
    panel.AddScript<ValoresPanel>();
    panel.SetActive(false);
    // BuildPanelResultados looks this panel up for its link, so it has to be registered before
    // that one is built.
    ctx.Register(paneles::kResultadosTabla, panel);

    plat::UiNode& titulo = Theme::MakeLabel(panel, "Texto-Titulo", "", TextStyle::Title);
    titulo.rect = plat::RectTransform::TopBand(196, 100, Theme::kMargin);
    // A longer title than the other panels' ("Resultados por intervalo"): a size smaller, on one line.
    titulo.Get<plat::TextLabel>().fontSize = kTituloLargo;
    ctx.Fixed(texto::kTituloResultadosTabla, titulo);

    plat::UiNode& leyenda = Theme::MakeLabel(panel, "Texto-Leyenda", "", TextStyle::Muted);
    leyenda.rect = plat::RectTransform::TopBand(300, 70, Theme::kMargin);
    ctx.Fixed(texto::kLeyendaTabla, leyenda);

    // Template of a cell's label: "right - wrong".
    plat::UiNode& holder = panel.AddChild("Plantillas");
    holder.SetActive(false);
    plat::UiNode& plantilla = Theme::MakeLabel(holder, "Texto-Resultado", "", TextStyle::Caption);
    // Stretched to its parent, so a copy placed in a cell fills that cell.
    plantilla.rect = plat::RectTransform::Stretch();
    plantilla.Get<plat::TextLabel>().wrap = false;

    plat::UiNode& tabla = BuildTabla(ctx, panel);
    tabla.AddScript<ClonarTextoResultadoTODOS_UI>().textResultados = &plantilla;
    panel.Add<plat::Arrangement>().landscape = Apaisado;
}

}  // namespace scene
