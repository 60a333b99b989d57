/*
 * Builds the settings panel once, hidden, and adds the button on home that opens it. Content nests
 * as panel, area, scroll view, column; each section then goes into that column, so build order is
 * reading order from top to bottom. Labels start empty and carry a text index for their language
 * script. The home button needs "Inicio-Botones" registered in the context beforehand.
 */
#include "scene/PanelAjustes.h"

#include <string>

#include "core/Textos.h"
#include "core/fichero/Ajustes.h"
#include "core/idioma/TextoSegunIdioma.h"
#include "scene/AjusteToleranciaCanto.h"
#include "scene/ElegirTamanoTexto.h"
#include "scene/SeccionSonido.h"
#include "scene/SeccionTema.h"
#include "scene/Theme.h"
#include "screens/MostrarOcultarPanel.h"
#include "screens/ValoresPanel.h"

namespace scene {
namespace {

constexpr const char* kPanelAjustes = "Panel-Ajustes";
constexpr float kArribaContenido = Theme::kTopBarHeight;
// The column's inner width: the reference width less the margin it keeps on both sides, so rows
// given this width fill it exactly.
constexpr float kAnchoContenido = plat::kReferenceWidth - 2 * Theme::kMargin;

// A heading over the controls of one setting; the controls go into the returned column.
plat::UiNode& Seccion(plat::UiNode& contenido, const std::string& nombre, std::int32_t titulo) {
    plat::UiNode& seccion = Theme::MakeColumn(contenido, nombre, Theme::kTight);
    // Starts with no height; fitHeight lets the section grow with its heading and whatever
    // controls the caller adds later.
    seccion.rect = plat::RectTransform::TopBand(0, 0);
    seccion.Get<plat::VerticalLayout>().fitHeight = true;
    plat::UiNode& encabezado = Theme::MakeLabel(seccion, "Texto-Titulo", "", TextStyle::Heading);
    encabezado.rect.sizeDelta = {kAnchoContenido, 96};
    encabezado.Get<plat::TextLabel>().hAlign = plat::HAlign::Left;
    encabezado.AddScript<TextoSegunIdioma>().indice = titulo;
    return seccion;
}

void BuildTamanoTexto(plat::UiNode& contenido) {
    plat::UiNode& seccion = Seccion(contenido, "Seccion-TamanoTexto", texto::kTamanoTexto);
    for (const int porcentaje : Ajustes::kTamanos) {
        // "125 %": the same in every language but for the space, which a no-break one keeps together.
        plat::UiNode& opcion =
            Theme::MakeToggle(seccion, "Tamano-" + std::to_string(porcentaje), std::to_string(porcentaje) + "\u00A0%");
        opcion.rect.sizeDelta = {kAnchoContenido, Theme::kTarget};
        // The number is kept here as well as in the caption, so the choice never has to be parsed
        // from text: 125 gives node "Tamano-125" and porcentaje 125.
        opcion.AddScript<ElegirTamanoTexto>().porcentaje = porcentaje;
    }
}

}  // namespace

void BuildPanelAjustes(SceneContext& ctx) {
    plat::UiNode& panel = Theme::MakePanel(*ctx.root, kPanelAjustes);
    panel.AddScript<ValoresPanel>();
    panel.SetActive(false);
    ctx.Register(kPanelAjustes, panel);

    // Everything under the top bar scrolls, the title too, so large text never runs off the panel.
    plat::UiNode& area = panel.AddChild("Area-Ajustes");
    // Only the top is inset, by the bar's height, which keeps scrolled content from passing under
    // it.
    area.rect = plat::RectTransform::Stretch(0, kArribaContenido, 0, 0);
    plat::UiNode& vista = Theme::MakeScrollView(area, "Scroll-Ajustes");
    vista.Get<plat::ScrollView>().oneTabStop = false;
    plat::UiNode& contenido = Theme::MakeColumn(vista, "Contenido-Ajustes", Theme::kSection);
    contenido.rect = plat::RectTransform::TopBand(0, 0, Theme::kMargin);
    contenido.Get<plat::VerticalLayout>().fitHeight = true;
    contenido.Get<plat::VerticalLayout>().padding.top = Theme::kGap;

    plat::UiNode& titulo = Theme::MakeLabel(contenido, "Texto-Titulo", "", TextStyle::Title);
    titulo.rect.sizeDelta.y = 100;
    titulo.AddScript<TextoSegunIdioma>().indice = texto::kTituloAjustes;
    BuildTamanoTexto(contenido);
    BuildSeccionTema(ctx, Seccion(contenido, "Seccion-Tema", texto::kTema));
    BuildAjusteToleranciaCanto(Seccion(contenido, "Seccion-Canto", texto::kAjustesCanto));
    // Takes the column itself, unlike the two calls above, which get a section with its heading
    // already made.
    BuildSeccionSonido(contenido);

    plat::UiNode& ir = Theme::MakeButton(ctx.Node("Inicio-Botones"), "Ir-Ajustes", "", ButtonStyle::Secondary);
    ir.AddScript<MostrarOcultarPanel>().panelMostrar = &panel;
    ir.Child(0).AddScript<TextoSegunIdioma>().indice = texto::kIrAjustes;
}

}  // namespace scene
