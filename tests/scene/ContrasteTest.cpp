// Legibility of the palette and of every label the scene draws: text at least
// 4.5:1 against what lies behind it (3:1 from 24 pt at phone scale), marks and
// control outlines at least 3:1, in every state an exam passes through, in the
// light theme and in the dark one (every colour as that theme draws it).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/AAValores.h"
#include "core/fichero/Ajustes.h"
#include "exam/ActualizarUIDespuesDeComprobar_UI.h"
#include "platform/headless/ScriptRunner.h"
#include "scene/Scene.h"
#include "scene/Theme.h"
#include "support/AppPrueba.h"
#include "support/RutaExamen.h"
#include "support/TestApp.h"

namespace {

using plat::Color;

constexpr Color kWhite{1, 1, 1, 1};

// Writes the colour as six hex digits for the failure messages, leaving the alpha out. Each
// channel is rounded to 0-255 and split into two digits: 0.5 gives 127.5, rounded to 128, written
// 80.
std::string Hex(const Color& c) {
    std::string out;
    for (const float channel : {c.r, c.g, c.b}) {
        constexpr const char* kDigits = "0123456789ABCDEF";
        const long v = std::lround(channel * 255);
        out += kDigits[(v >> 4) & 0xF];
        out += kDigits[v & 0xF];
    }
    return out;
}

TEST(Contraste, TheRatioFollowsTheWcagFormula) {
    // The two ends of the scale: black and white give (1 + 0.05) / (0 + 0.05) = 21, and a colour
    // against itself gives 1.
    EXPECT_NEAR(Theme::Contrast({0, 0, 0, 1}, kWhite), 21.0F, 0.01F);
    EXPECT_NEAR(Theme::Contrast(kWhite, kWhite), 1.0F, 0.001F);
    // #767676 on white is the well-known 4.54:1.
    EXPECT_NEAR(Theme::Contrast(HexColor(0x767676), kWhite), 4.54F, 0.01F);
    // Half-transparent black over white leaves 0 * 0.5 + 1 * 0.5 = 0.5. Those values are exact in
    // binary, so the comparison needs no tolerance.
    EXPECT_EQ(Theme::Over({0, 0, 0, 0.5F}, kWhite).r, 0.5F);
}

// One row of the palette table: a front colour, what lies behind it and the least ratio allowed.
// The colours are kept as the palette has them and turned into the theme's own only when measured.
struct Par {
    const char* que;
    Color frente;
    Color fondo;
    float minimo;
};

// Runs with the light theme, then with the dark one drawn.
struct ContrasteTema : testing::TestWithParam<bool> {
    // The theme is global state, so TearDown must put the light one back or later tests would
    // start in the dark.
    void SetUp() override { Theme::UseDark(GetParam()); }
    void TearDown() override { Theme::UseDark(false); }
};

// Gives the suites readable names instead of 0 and 1. Names must differ between parameters and
// hold only letters, digits or underscores.
std::string NombreTema(const testing::TestParamInfo<bool>& info) {
    return info.param ? "Dark" : "Light";
}

TEST_P(ContrasteTema, EveryPairOfThePaletteIsLegible) {
    const float texto = Theme::kContrastText;
    const float grafico = Theme::kContrastGraphic;
    // The fill of a button changes with its state, so a caption is checked against the normal,
    // highlighted and, for two of the three, pressed fill.
    const plat::ColorBlock primario = Theme::ButtonColors(Theme::kPrimary);
    const plat::ColorBlock acento = Theme::ButtonColors(Theme::kAccent);
    const plat::ColorBlock bien = Theme::ButtonColors(Theme::kRight);
    const Par pares[] = {
        {"ink on background", Theme::kInk, Theme::kBackground, texto},
        {"ink on surface", Theme::kInk, Theme::kSurface, texto},
        {"ink on the disabled tile", Theme::kInk, Theme::kSurfaceAlt, texto},
        {"ink on a right tile", Theme::kInk, Theme::kRightSoft, texto},
        {"ink on a wrong tile", Theme::kInk, Theme::kWrongSoft, texto},
        {"soft ink on background", Theme::kInkSoft, Theme::kBackground, texto},
        {"soft ink on surface", Theme::kInkSoft, Theme::kSurface, texto},
        {"accent text on background", Theme::kAccent, Theme::kBackground, texto},
        {"accent text on surface", Theme::kAccent, Theme::kSurface, texto},
        {"primary text on surface", Theme::kPrimary, Theme::kSurface, texto},
        {"primary text on the hover tint", Theme::kPrimary, Theme::kAccentSoft, texto},
        {"right count on background", Theme::kRight, Theme::kBackground, texto},
        {"wrong count on background", Theme::kWrong, Theme::kBackground, texto},
        {"caption on primary", Theme::kOnPrimary, primario.normal, texto},
        {"caption on primary, hovered", Theme::kOnPrimary, primario.highlighted, texto},
        {"caption on primary, pressed", Theme::kOnPrimary, primario.pressed, texto},
        {"caption on accent", Theme::kOnPrimary, acento.normal, texto},
        {"caption on accent, hovered", Theme::kOnPrimary, acento.highlighted, texto},
        {"caption on accent, pressed", Theme::kOnPrimary, acento.pressed, texto},
        {"caption on right", Theme::kOnPrimary, bien.normal, texto},
        {"caption on right, hovered", Theme::kOnPrimary, bien.highlighted, texto},
        {"sign on the wrong mark", Theme::kOnPrimary, Theme::kWrong, texto},
        {"control outline on background", Theme::kControlLine, Theme::kBackground, grafico},
        {"control outline on surface", Theme::kControlLine, Theme::kSurface, grafico},
        {"current outline on surface", Theme::kAccent, Theme::kSurface, grafico},
        {"current outline on background", Theme::kAccent, Theme::kBackground, grafico},
        {"focus ring on background", Theme::kFocus, Theme::kBackground, grafico},
        {"focus ring on surface", Theme::kFocus, Theme::kSurface, grafico},
        {"right mark on its tile", Theme::kRight, Theme::kRightSoft, grafico},
        {"wrong mark on its tile", Theme::kWrong, Theme::kWrongSoft, grafico},
        {"right tile outline on background", Theme::kRight, Theme::kBackground, grafico},
        {"wrong tile outline on background", Theme::kWrong, Theme::kBackground, grafico},
    };
    for (const Par& p : pares) {
        // Both sides go through Drawn before the ratio is taken, so the same table serves the
        // light run and the dark one.
        const Color frente = Theme::Drawn(p.frente);
        const Color fondo = Theme::Drawn(p.fondo);
        const float ratio = Theme::Contrast(frente, fondo);
        EXPECT_GE(ratio, p.minimo) << p.que << ": " << Hex(frente) << " on " << Hex(fondo) << " is " << ratio;
    }
}

TEST_P(ContrasteTema, TheDarkThemeDrawsEveryPaletteColourDarkOrLightInTurn) {
    // Backgrounds and surfaces dark, ink light: the theme is turned, not just tinted.
    const float fondo = Theme::Luminance(Theme::Drawn(Theme::kBackground));
    const float tinta = Theme::Luminance(Theme::Drawn(Theme::kInk));
    // The parameter is the expected answer: in the dark run the background must be darker than the
    // ink, and in the light run it must not be.
    EXPECT_EQ(fondo < tinta, GetParam()) << fondo << " " << tinta;
    for (const Color& c : {Theme::kSurface, Theme::kSurfaceAlt, Theme::kRightSoft, Theme::kWrongSoft}) {
        // The same limit works both ways: these fills lie below a luminance of 0.1 in the dark
        // theme and at or above it in the light one.
        EXPECT_EQ(Theme::Luminance(Theme::Drawn(c)) < 0.1F, GetParam()) << Hex(c);
    }
    // The alpha of a tint is kept.
    EXPECT_FLOAT_EQ(Theme::Drawn(Color{Theme::kInk.r, Theme::kInk.g, Theme::kInk.b, 0.06F}).a, 0.06F);
}

// Bool() yields false and then true, so each test of the suite runs once as Light and once as
// Dark.
INSTANTIATE_TEST_SUITE_P(Temas, ContrasteTema, testing::Bool(), NombreTema);

// The colour drawn behind a node: its own fill and its ancestors', each over the next.
Color Fondo(const plat::UiNode& node, Color base) {
    // Layers are gathered from the node upwards, nearest first, and painted afterwards in the
    // opposite order.
    std::vector<Color> capas;
    for (const plat::UiNode* n = &node; n != nullptr; n = n->Parent()) {
        const auto* image = n->Find<plat::Image>();
        // A node with no image, or with a fully transparent one, hides nothing behind it and adds
        // no layer.
        if (image == nullptr || image->color.a <= 0) {
            continue;
        }
        Color c = image->color;
        if (const auto* button = n->Find<plat::Button>()) {
            // A button's fill is multiplied by the tint of its present state, so a pressed or
            // disabled button is measured as it looks now. The tint goes on before the theme's
            // mapping, as the palette test also does with its state colours.
            const Color tint = button->CurrentTint();
            c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        }
        c = Theme::Drawn(c);
        capas.push_back(c);
        // Nothing above an opaque layer can show through, so the climb ends here. The small margin
        // allows for rounding in the multiplied alpha.
        if (c.a >= 0.999F) {
            break;
        }
    }
    // Painting starts with the farthest layer. With half-transparent black on an opaque white
    // panel, the list is black, white; white replaces the base, then black over it leaves a 0.5
    // grey. The base matters only where no opaque layer was found.
    for (auto it = capas.rbegin(); it != capas.rend(); ++it) {
        base = Theme::Over(*it, base);
    }
    return base;
}

// Every shown label against its background; every shown control outline against what lies behind the control.
void RevisarLegibles(const plat::UiNode& node, const std::string& momento) {
    // Returning here leaves out the whole subtree, since the children of a hidden node aren't
    // shown either.
    if (!node.ActiveSelf()) {
        return;
    }
    // An empty label has nothing to read, so its colours don't count.
    if (const auto* label = node.Find<plat::TextLabel>(); label != nullptr && !label->text.empty()) {
        // The climb begins at the label's own node, so a fill on that same node counts as its
        // background. The theme's background stands in where no ancestor is opaque.
        const Color fondo = Fondo(node, Theme::Drawn(Theme::kBackground));
        const float minimo =
            label->fontSize >= Theme::kLargeTextSize ? Theme::kContrastLargeText : Theme::kContrastText;
        const Color color = Theme::Drawn(label->color);
        const float ratio = Theme::Contrast(color, fondo);
        EXPECT_GE(ratio, minimo) << momento << ": \"" << label->text << "\" (" << node.Name() << ") " << Hex(color)
                                 << " on " << Hex(fondo) << " is " << ratio;
    }
    const auto* image = node.Find<plat::Image>();
    // Outlines are held to the minimum on buttons, toggles and the focus ring alone; an outline on
    // another kind of image isn't measured.
    const bool control = node.Find<plat::Button>() != nullptr || node.Find<plat::Toggle>() != nullptr;
    if (image != nullptr && image->outlineWidth > 0 && (control || node.Name() == "Anillo-Foco")) {
        const Color base = Theme::Drawn(Theme::kBackground);
        // An outline is told apart from what surrounds the control, not from the control's own
        // fill, so the climb starts at the parent. The root has no parent and is set against the
        // plain background.
        const Color detras = node.Parent() != nullptr ? Fondo(*node.Parent(), base) : base;
        const Color outline = Theme::Drawn(image->outline);
        const float ratio = Theme::Contrast(outline, detras);
        EXPECT_GE(ratio, Theme::kContrastGraphic) << momento << ": outline of " << node.Name() << " " << Hex(outline)
                                                  << " on " << Hex(detras) << " is " << ratio;
    }
    // An unchecked box, or a switch that is off, is known by its edge: the on colour, softened, over the off fill.
    if (const auto* toggle = node.Find<plat::Toggle>(); toggle != nullptr && !toggle->IsOn()) {
        // The edge is seen mixed with the fill under it, so it is flattened first and the ratio
        // taken from the mixed colour. Measuring the full on colour would give a ratio the eye
        // never gets.
        Color borde = Theme::Drawn(toggle->onColor);
        borde.a *= plat::Toggle::kOutlineAlpha;
        borde = Theme::Over(borde, Theme::Drawn(toggle->offColor));
        const Color detras = Fondo(node, Theme::Drawn(Theme::kBackground));
        const float ratio = Theme::Contrast(borde, detras);
        EXPECT_GE(ratio, Theme::kContrastGraphic) << momento << ": box edge of " << node.Name() << " " << Hex(borde)
                                                  << " on " << Hex(detras) << " is " << ratio;
        // A switch's knob, which says where it stands, by its edge against the pill.
        if (toggle->style == plat::ToggleStyle::Switch) {
            // The knob stands on the pill, so its edge is compared with the off fill itself and
            // not with the panel behind the switch.
            const Color pista = Theme::Drawn(toggle->offColor);
            const float perilla = Theme::Contrast(borde, pista);
            EXPECT_GE(perilla, Theme::kContrastGraphic) << momento << ": knob edge of " << node.Name() << " "
                                                        << Hex(borde) << " on " << Hex(pista) << " is " << perilla;
        }
    }
    // A slider's track and its filled part are the marks that show where it stands.
    if (const auto* slider = node.Find<plat::Slider>()) {
        // Track and filled part are each measured against the panel behind the slider, not against
        // each other.
        const Color detras = Fondo(node, Theme::Drawn(Theme::kBackground));
        for (const Color& marca : {Theme::Drawn(slider->trackColor), Theme::Drawn(slider->fillColor)}) {
            const float ratio = Theme::Contrast(marca, detras);
            EXPECT_GE(ratio, Theme::kContrastGraphic) << momento << ": slider mark of " << node.Name() << " "
                                                      << Hex(marca) << " on " << Hex(detras) << " is " << ratio;
        }
    }
    // The bar that shows a view scrolls.
    if (const auto* scroll = node.Find<plat::ScrollView>()) {
        const Color detras = Fondo(node, Theme::Drawn(Theme::kBackground));
        const Color marca = Theme::Drawn(scroll->indicatorColor);
        const float ratio = Theme::Contrast(marca, detras);
        EXPECT_GE(ratio, Theme::kContrastGraphic) << momento << ": scroll bar of " << node.Name() << " " << Hex(marca)
                                                  << " on " << Hex(detras) << " is " << ratio;
    }
    // The same moment is passed down to each child, so a failure deep in the tree still says at
    // which step of the walk it arose.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        RevisarLegibles(node.Child(i), momento);
    }
}

// Starts the whole scene for each theme. The dark run gets there through the settings switch, so
// what is measured is the theme as the app itself turns it on.
struct ContrasteEscena : testing_support::AppPrueba, testing::WithParamInterface<bool> {
    void SetUp() override {
        Arrancar(scene::BuildScene(), "contraste");
        if (GetParam()) {
            // The student's way there: the settings panel's switch.
            app->Tap(Nodo("*/Ir-Ajustes"));
            app->Tap(Nodo("*/Tema-Oscuro"));
            app->Frames(1);
            // If the switch did nothing, the dark run would measure the light theme a second time
            // and still pass; this check prevents that.
            EXPECT_TRUE(Theme::Dark());
            app->Tap(Nodo("*/Button-Atras"));
        }
    }
    // The base class cleans up first, and only then is the global theme put back to light for the
    // tests that follow.
    void TearDown() override {
        AppPrueba::TearDown();
        Theme::UseDark(false);
    }
    // The frames let the scripts and the layout react to the last tap before anything is measured;
    // without them the colours of the previous state could be read.
    void Revisar(const std::string& momento) {
        app->Frames(2);
        RevisarLegibles(app->Root(), momento);
    }
};

TEST_P(ContrasteEscena, EveryLabelAndOutlineIsLegibleThroughAnExam) {
    Revisar("home");
    app->Tap(Nodo("*/Ir-Ajustes"));
    Revisar("settings panel");
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Button-Idioma"));
    Revisar("language panel");
    app->Tap(Nodo("*/Button-AceptarIdioma"));
    // From here the walk is one continuous exam: each state is reached from the one before, so the
    // taps can't be reordered.
    testing_support::AbrirExamen(*app);
    Revisar("listening, armed");
    app->Tap(Nodo("*/Button-Escuchar"));
    app->Seconds(1);
    Revisar("listening, playing");
    app->Tap(Nodo("*/Button-Responder"));
    // The answer is picked first and then placed on the first question, which gives the grid a
    // selected answer and an answered question to measure.
    app->Tap(Nodo("*/Grid-Respuestas/#6/#0"));
    app->Tap(Nodo("*/Grid-Preguntas/#0"));
    // An arrow key moves the focus and brings up the ring, so the ring's outline is among those
    // measured.
    app->App().Events().PressKey(plat::Key::Right);
    Revisar("answering, focus ring shown");
    app->Tap(Nodo("*/Button-Comprobar"));
    Revisar("own answers, checked");
    // The same button has two roles: the first press checks the answers, and this second one
    // changes to the solution.
    app->Tap(Nodo("*/Button-Comprobar"));
    Revisar("solution");
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Ir-Teoria"));
    Revisar("theory menu");
    app->Tap(Nodo("*/Ir-Teoria-2"));
    Revisar("theory page");
    // Two steps back: from the page to the theory menu, then out of the menu.
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Button-Atras"));
    // The helper visits further panels and calls back at each with its name, so they get the same
    // inspection as the steps above.
    testing_support::RecorrerOtrosPaneles(*app, [&](const std::string& momento) { Revisar(momento); });
    // The check button's colours of both views carry its caption.
    const auto& despues = Nodo("*/Panel-Entrenar/Disposicion").GetScript<ActualizarUIDespuesDeComprobar_UI>();
    // Both colours are read from the script itself, so they are checked whichever view the button
    // is in at this point.
    for (const Color& c : {despues.colorMiRespuesta, despues.colorRespuesta}) {
        EXPECT_GE(Theme::Contrast(Theme::Drawn(Theme::kOnPrimary), Theme::Drawn(c)), Theme::kContrastText) << Hex(c);
    }
}

INSTANTIATE_TEST_SUITE_P(Temas, ContrasteEscena, testing::Bool(), NombreTema);

}  // namespace
