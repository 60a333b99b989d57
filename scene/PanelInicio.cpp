#include "scene/PanelInicio.h"

#include <algorithm>

#include "core/Textos.h"
#include "core/idioma/AceptarIdioma_UI.h"
#include "core/idioma/ActivarMenuIdioma_UI.h"
#include "core/idioma/CargarIdioma.h"
#include "platform/DesignFrame.h"
#include "scene/NombreBotonIdioma.h"
#include "scene/ResaltarIdiomaActual.h"
#include "scene/Scene.h"
#include "scene/Theme.h"
#include "screens/ValoresPanel.h"

namespace scene {
namespace {

constexpr float kAnchoOpcionIdioma = 370;

// The language button shows the current language's badge; its children are
// only the badges, one per language, named by the language id. Its target takes
// in the caption under the badge, so the whole of it is 48 dp high at least.
constexpr float kBadgeW = 150;
constexpr float kBadgeH = 104;
constexpr float kIdiomaW = 260;
constexpr float kIdiomaH = kBadgeH + 8 + 50 + 8;

void BuildLanguageButton(SceneContext& ctx, plat::UiNode& panel) {
    plat::UiNode& button = Theme::MakeButton(panel, "Button-Idioma", "", ButtonStyle::Quiet);
    button.rect = plat::RectTransform::At(1, 0, kIdiomaW, kIdiomaH, -Theme::kMargin / 2 - kIdiomaW / 2,
                                          Theme::kMargin / 2 + kIdiomaH / 2);
    // Its caption child is not wanted: the children are the badges alone.
    button.Child(0).Destroy();
    for (const idiomas::Ofrecido& idioma : idiomas::kOfrecidos) {
        plat::UiNode& badge = Theme::MakeImage(button, idioma.id, Theme::kSurface, Theme::kRadiusButton);
        badge.rect = plat::RectTransform::At(0.5F, 0, kBadgeW, kBadgeH, 0, 8 + kBadgeH / 2);
        badge.Get<plat::Image>().outline = Theme::kControlLine;
        badge.Get<plat::Image>().outlineWidth = Theme::kOutline;
        plat::UiNode& text = Theme::MakeLabel(badge, "Texto", idioma.id, TextStyle::Button);
        text.rect = plat::RectTransform::Stretch();
        text.Get<plat::TextLabel>().color = Theme::kPrimary;
        text.Get<plat::TextLabel>().bold = true;
    }
    button.AddScript<NombreBotonIdioma>();
    ctx.buttonIdioma = &button;
    ctx.Register("Button-Idioma", button);

    // Drawn over the button's lower part and catching no taps: a tap on it is a tap on the button.
    plat::UiNode& caption = Theme::MakeLabel(panel, "Texto-Idioma", "", TextStyle::Caption);
    caption.rect = plat::RectTransform::At(1, 0, kIdiomaW, 50, -Theme::kMargin / 2 - kIdiomaW / 2,
                                           Theme::kMargin / 2 + 8 + kBadgeH + 8 + 25);
    ctx.Fixed(texto::kIdiomaEtiqueta, caption);
    // The button's accessible name says it already.
    caption.Add<plat::Accessible>().role = plat::AccessibleRole::Hidden;
}

// Landscape: the title, the motto and the ornament in the middle of the left
// half, the buttons in the middle of the right one; the language badge stays
// in the top right corner. Every button of the column, whoever adds it, gets
// the landscape height.
void Apaisado(plat::Arrangement& a, plat::UiNode& /*panel*/, const plat::Rect& marco) {
    constexpr float kMitad = plat::DesignFrame::kLandscapeWidth / 2;
    const float centro = marco.h / 2;
    a.Change("Texto-Titulo").rect = plat::RectTransform::Box(0, centro - 230, kMitad, 150);
    a.Change("Texto-Lema").rect =
        plat::RectTransform::Box(Theme::kMargin, centro - 70, kMitad - 2 * Theme::kMargin, 80);
    a.Change("Adorno").rect = plat::RectTransform::Box((kMitad - 360) / 2, centro + 50, 360, 96);
    plat::UiNode& columna = a.Change("Inicio-Botones");
    float alto = 0;
    int activos = 0;
    for (std::size_t i = 0; i < columna.ChildCount(); ++i) {
        plat::UiNode& boton = a.Change(columna.Child(i));
        boton.rect.sizeDelta.y = Theme::kButtonHeightWide;
        if (boton.ActiveSelf()) {
            alto += Theme::kButtonHeightWide;
            ++activos;
        }
    }
    alto += static_cast<float>(std::max(0, activos - 1)) * Theme::kGap;
    columna.rect =
        plat::RectTransform::Box(kMitad + 160, std::max(Theme::kTopBarHeightWide, centro - alto / 2), kMitad - 320, 0);
}

}  // namespace

void BuildPanelInicio(SceneContext& ctx) {
    plat::UiNode& panel = Theme::MakePanel(*ctx.root, paneles::kInicio);
    panel.AddScript<ValoresPanel>();
    ctx.Register(paneles::kInicio, panel);

    plat::UiNode& title = Theme::MakeLabel(panel, "Texto-Titulo", "", TextStyle::Title);
    title.rect = plat::RectTransform::TopBand(420, 130, Theme::kMargin);
    title.Get<plat::TextLabel>().fontSize = 118;
    title.Get<plat::TextLabel>().color = Theme::kPrimary;
    ctx.Fixed(texto::kTituloApp, title);

    plat::UiNode& motto = Theme::MakeLabel(panel, "Texto-Lema", "", TextStyle::Body);
    motto.rect = plat::RectTransform::TopBand(570, 80, Theme::kMargin);
    motto.Get<plat::TextLabel>().color = Theme::kInkSoft;
    ctx.Fixed(texto::kLemaApp, motto);

    // A short staff-like ornament under the title: five fine lines.
    plat::UiNode& staff = panel.AddChild("Adorno");
    staff.Add<plat::Accessible>().role = plat::AccessibleRole::Hidden;
    staff.rect = plat::RectTransform::At(0.5F, 0, 360, 96, 0, 720);
    for (int i = 0; i < 5; ++i) {
        plat::UiNode& line = Theme::MakeImage(staff, "Linea", Theme::kLine);
        line.rect = plat::RectTransform::TopBand(static_cast<float>(i) * 22.0F, 3);
    }
    plat::UiNode& note = Theme::MakeImage(staff, "Nota", Theme::kAccent, 20);
    note.rect = plat::RectTransform::At(0.42F, 0, 54, 40, 0, 55);
    plat::UiNode& note2 = Theme::MakeImage(staff, "Nota2", Theme::kPrimary, 20);
    note2.rect = plat::RectTransform::At(0.62F, 0, 54, 40, 0, 11);

    // The main actions, stacked in the lower half where a thumb reaches them.
    plat::UiNode& column = Theme::MakeColumn(panel, "Inicio-Botones", Theme::kGap);
    column.rect = plat::RectTransform::TopBand(980, 0, 200);
    column.Get<plat::VerticalLayout>().fitHeight = true;
    ctx.Register("Inicio-Botones", column);

    BuildLanguageButton(ctx, panel);
    panel.Add<plat::Arrangement>().landscape = Apaisado;
}

void BuildPanelIdiomas(SceneContext& ctx) {
    // An overlay above every panel: a dimmed backdrop that blocks what lies under it.
    plat::UiNode& panel = ctx.root->AddChild(paneles::kIdiomas);
    panel.rect = plat::RectTransform::Stretch();
    panel.Add<plat::Image>().color = {0.08F, 0.12F, 0.14F, 0.55F};
    panel.SetActive(false);

    plat::UiNode& card = Theme::MakeCard(panel, "Tarjeta");
    card.rect = plat::RectTransform::At(0.5F, 0.5F, 860, 980);
    card.Get<plat::Image>().raycastTarget = true;

    plat::UiNode& title = Theme::MakeLabel(card, "Texto-Titulo", "", TextStyle::Heading);
    title.rect = plat::RectTransform::TopBand(70, 90, Theme::kMargin);
    ctx.Fixed(texto::kTituloIdiomas, title);

    plat::UiNode& current = Theme::MakeLabel(card, "Texto-IdiomaActual", "", TextStyle::Body);
    current.rect = plat::RectTransform::TopBand(180, 70, Theme::kMargin);
    current.Get<plat::TextLabel>().color = Theme::kInkSoft;
    ctx.Fixed(texto::kIdiomaActual, current);

    // Two columns, so that all six languages fit on the card above its close button.
    plat::UiNode& choices =
        Theme::MakeGrid(card, "Opciones", 2, {kAnchoOpcionIdioma, Theme::kButtonHeight}, Theme::kGap);
    choices.rect = plat::RectTransform::TopBand(280, 0, Theme::kMargin);
    choices.Get<plat::GridLayout>().fitHeight = true;
    choices.AddScript<ResaltarIdiomaActual>();
    for (const idiomas::Ofrecido& idioma : idiomas::kOfrecidos) {
        // Each language is offered in its own name, whatever the current language.
        plat::UiNode& b =
            Theme::MakeButton(choices, std::string("Idioma-") + idioma.id, idioma.nombre, ButtonStyle::Secondary);
        auto& s = b.AddScript<CargarIdioma>();
        s.buttonIdioma = ctx.buttonIdioma;
        s.nombreFicheroIdioma = idioma.id;
    }

    plat::UiNode& close = Theme::MakeButton(card, "Button-AceptarIdioma", "", ButtonStyle::Primary);
    close.rect = plat::RectTransform::At(0.5F, 1, 640, Theme::kButtonHeight, 0, -Theme::kMargin - 66);
    close.AddScript<AceptarIdioma_UI>().panelIdioma = &panel;
    ctx.Fixed(texto::kCerrarIdiomas, close.Child(0));

    ctx.buttonIdioma->AddScript<ActivarMenuIdioma_UI>().panelIdioma = &panel;
}

}  // namespace scene

std::vector<std::string> scene::IdiomasOfrecidos() {
    std::vector<std::string> ids;
    for (const idiomas::Ofrecido& idioma : idiomas::kOfrecidos) {
        ids.emplace_back(idioma.id);
    }
    return ids;
}
