#include "scene/MenuSuperior.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/AAValores.h"
#include "core/Textos.h"
#include "scene/Theme.h"
#include "screens/ActivarDesactivarOpcionMenu_UI.h"
#include "screens/ActivarMenuSuperior_UI.h"
#include "screens/CapturarPantalla.h"
#include "screens/NavegarAtras_UI.h"

namespace scene {
namespace {

// Options of the bar by child index: 0 the back button, 1 the screenshot button.
constexpr std::int32_t kOpcionCaptura = 1;
constexpr float kAnchoOpcion = 440;  // room for the longest caption, German "Bildschirmfoto"

// Where the screenshot button shows: not while an exam is being heard (there is
// nothing to keep on that screen yet), everywhere else.
struct ReglaCaptura {
    std::string panel;
    bool visible;
};

std::vector<ReglaCaptura> ReglasCaptura() {
    std::vector<ReglaCaptura> reglas = {
        {paneles::kEscuchar, false},  {paneles::kEntrenar, true}, {"Panel-Niveles", true},
        {"Panel-Personalizar", true}, {"Panel-Resultados", true}, {"Panel-ResultadosTabla", true},
        {paneles::kTeoria, true},
    };
    for (std::int32_t k = 1; k <= AAValores::idMaximaTeoria; ++k) {
        reglas.push_back({paneles::kPaginaTeoria + std::to_string(k), true});
    }
    return reglas;
}

plat::UiNode& BuildBarra(SceneContext& ctx) {
    plat::UiNode& barra = ctx.root->AddChild("MenuSuperior");
    barra.rect = plat::RectTransform::TopBand(0, Theme::kTopBarHeight);
    auto& fondo = barra.Add<plat::Image>();
    fondo.color = Theme::kSurface;
    fondo.outline = Theme::kLine;
    fondo.outlineWidth = Theme::kOutline;
    // Hidden until a panel other than home is in front.
    barra.SetActive(false);

    plat::UiNode& atras = Theme::MakeButton(barra, "Button-Atras", "", ButtonStyle::Quiet);
    atras.rect =
        plat::RectTransform::At(0, 0.5F, kAnchoOpcion, Theme::kButtonHeight, Theme::kMargin / 2 + kAnchoOpcion / 2, 0);
    atras.Child(0).Get<plat::TextLabel>().hAlign = plat::HAlign::Left;
    ctx.Fixed(texto::kAtras, atras.Child(0));
    ctx.Register("Button-Atras", atras);

    plat::UiNode& captura = Theme::MakeButton(barra, "Button-Captura", "", ButtonStyle::Quiet);
    captura.rect =
        plat::RectTransform::At(1, 0.5F, kAnchoOpcion, Theme::kButtonHeight, -Theme::kMargin / 2 - kAnchoOpcion / 2, 0);
    captura.Child(0).Get<plat::TextLabel>().hAlign = plat::HAlign::Right;
    captura.AddScript<CapturarPantalla>();
    ctx.Fixed(texto::kCaptura, captura.Child(0));

    // Landscape: a lower bar, so the panels keep their height for content.
    barra.Add<plat::Arrangement>().landscape = [](plat::Arrangement& a, plat::UiNode& bar, const plat::Rect&) {
        a.Change(bar).rect = plat::RectTransform::TopBand(0, Theme::kTopBarHeightWide);
        for (const char* nombre : {"Button-Atras", "Button-Captura"}) {
            a.Change(*bar.FindChild(nombre)).rect.sizeDelta.y = Theme::kTargetWide;
        }
    };
    return barra;
}

}  // namespace

void BuildMenuSuperior(SceneContext& ctx) {
    plat::UiNode& barra = BuildBarra(ctx);
    // The rules sit on a node of their own that never hides, so they can show the bar
    // again; after the bar, so they see a back key handled in the same frame.
    plat::UiNode& reglas = ctx.root->AddChild("Reglas-Menu");
    reglas.rect = plat::RectTransform::At(0, 0, 0, 0);

    reglas.AddScript<ActivarMenuSuperior_UI>().menuSuperior = &barra;
    for (const ReglaCaptura& r : ReglasCaptura()) {
        auto& regla = reglas.AddScript<ActivarDesactivarOpcionMenu_UI>();
        regla.panelAComparar = r.panel;
        regla.opcionMenu = kOpcionCaptura;
        regla.menuSuperior = &barra;
        regla.valor = r.visible;
    }

    auto& atras = ctx.Node("Button-Atras").AddScript<NavegarAtras_UI>();
    atras.objetoRutinasPE = &ctx.Node("Rutinas-Escuchar");
    atras.objetoRutinasPP = &ctx.Node("Rutinas-Personalizar");
    atras.menuNavegarTeoria = &ctx.Node("NavegacionTeoria");
}

}  // namespace scene
