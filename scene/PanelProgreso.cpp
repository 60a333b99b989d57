#include "scene/PanelProgreso.h"

#include "core/Acceso.h"
#include "core/Textos.h"
#include "core/idioma/TextoSegunIdioma.h"
#include "history/ProgresoHistorial_UI.h"
#include "platform/DesignFrame.h"
#include "scene/Theme.h"
#include "screens/AAUtilPantallas.h"
#include "screens/MostrarOcultarPanel.h"
#include "screens/ValoresPanel.h"

namespace scene {
namespace {
constexpr const char* kPanelProgreso = "Panel-Progreso";
constexpr float kArribaContenido = 320;
constexpr float kRadioBarra = 8;
}  // namespace

namespace {

// Landscape: the page's charts keep their width, in the middle of the window.
void Apaisado(plat::Arrangement& a, plat::UiNode& /*panel*/, const plat::Rect& marco) {
    constexpr float kArriba = Theme::kTopBarHeightWide + Theme::kTight;
    constexpr float kX = (plat::DesignFrame::kLandscapeWidth - plat::kReferenceWidth) / 2;
    plat::UiNode& titulo = a.Change("Texto-Titulo");
    titulo.rect = plat::RectTransform::Box(kX, kArriba, plat::kReferenceWidth, 80);
    titulo.Get<plat::TextLabel>().fontSize = Theme::kTitleSizeWide;
    a.Change("Area-Progreso").rect = plat::RectTransform::Box(kX, kArriba + 80 + Theme::kTight, plat::kReferenceWidth,
                                                              marco.h - kArriba - 80 - Theme::kTight);
}

}  // namespace

void BuildPanelProgreso(SceneContext& ctx) {
    plat::UiNode& panel = Theme::MakePanel(*ctx.root, kPanelProgreso);
    panel.AddScript<ValoresPanel>();
    panel.SetActive(false);
    ctx.Register(kPanelProgreso, panel);

    plat::UiNode& titulo = Theme::MakeLabel(panel, "Texto-Titulo", "", TextStyle::Title);
    titulo.rect = plat::RectTransform::TopBand(190, 100, Theme::kMargin);
    titulo.AddScript<TextoSegunIdioma>().indice = texto::kTituloProgreso;

    // Templates under a hidden holder: the page clones them for every label and bar.
    plat::UiNode& plantillas = panel.AddChild("Plantillas");
    plantillas.SetActive(false);
    // Section headings in bold body type: a phone shows them on one line in both languages.
    plat::UiNode& encabezado = Theme::MakeLabel(plantillas, "Plantilla-Titulo", "", TextStyle::Body);
    encabezado.Get<plat::TextLabel>().hAlign = plat::HAlign::Left;
    encabezado.Get<plat::TextLabel>().bold = true;
    plat::UiNode& valor = Theme::MakeLabel(plantillas, "Plantilla-Texto", "", TextStyle::Caption);
    plat::UiNode& barra = Theme::MakeImage(plantillas, "Plantilla-Barra", Theme::kPrimary, kRadioBarra);
    plat::UiNode& carril = Theme::MakeImage(plantillas, "Plantilla-Carril", Theme::kSurfaceAlt, kRadioBarra);
    plat::UiNode& boton = Theme::MakeButton(plantillas, "Plantilla-Boton", "", ButtonStyle::Secondary);

    plat::UiNode& area = panel.AddChild("Area-Progreso");
    area.rect = plat::RectTransform::Stretch(0, kArribaContenido, 0, 0);
    plat::UiNode& vista = Theme::MakeScrollView(area, "Scroll-Progreso");
    plat::UiNode& contenido = vista.AddChild("Contenido-Progreso");
    contenido.rect = plat::RectTransform::TopBand(0, 0, Theme::kMargin);
    auto& progreso = contenido.AddScript<historial::ProgresoHistorial_UI>();
    progreso.plantillaTitulo = &encabezado;
    progreso.plantillaTexto = &valor;
    progreso.plantillaBarra = &barra;
    progreso.plantillaCarril = &carril;
    progreso.plantillaBoton = &boton;
    progreso.notas = &ctx.Node("Notas");
    // "Practise these" opens the drill, with the page's return link as any panel's.
    plat::UiNode* practicar = &ctx.Node(paneles::kPracticar);
    progreso.abrirPractica = [&panel, practicar] {
        acceso::Herramienta<AAUtilPantallas>().MostrarYOcultarPanel_UI(panel, *practicar);
    };
    // "Switch it on" opens the custom panel with the new interval on, ready to save.
    plat::UiNode* personalizar = &ctx.Node(paneles::kPersonalizar);
    progreso.abrirPersonalizar = [&panel, personalizar] {
        acceso::Herramienta<AAUtilPantallas>().MostrarYOcultarPanel_UI(panel, *personalizar);
    };
    progreso.ancho = plat::kReferenceWidth - 2 * Theme::kMargin;

    // Beside the way to the results table: the results panel leads on to the progress page.
    plat::UiNode& ir = Theme::MakeButton(ctx.Node("Acciones-Resultados"), "Ir-Progreso", "", ButtonStyle::Secondary);
    ir.rect = plat::RectTransform::At(1, 0.5F, 480, Theme::kButtonHeight, -240, 0);
    ir.AddScript<MostrarOcultarPanel>().panelMostrar = &panel;
    ir.Child(0).AddScript<TextoSegunIdioma>().indice = texto::kIrProgreso;
    panel.Add<plat::Arrangement>().landscape = Apaisado;
}

}  // namespace scene
