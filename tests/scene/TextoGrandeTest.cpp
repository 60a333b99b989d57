// Text at the size the student chose, on a 1366 x 768 screen: every label of the
// settings panel is drawn at that size (within a pixel or so), wrapped where its
// box is narrow; the column gives each one the height it takes, so nothing is cut
// or overlaps, and the panel's content scrolls, with a bar that shows it does,
// when it no longer fits. In English and in German, whose words run longer.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/fichero/Ajustes.h"
#include "platform/DesignFrame.h"
#include "platform/Focus.h"
#include "platform/Layout.h"
#include "platform/TextMeasure.h"
#include "platform/TextScale.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlTextMeasure.h"
#include "platform/sdl/WordsFit.h"
#include "scene/Scene.h"
#include "scene/Theme.h"
#include "support/AppPrueba.h"

namespace {

constexpr int kAncho = 1366;
constexpr int kAlto = 768;

using Caso = std::tuple<int, const char*>;

bool Dentro(const plat::Rect& a, const plat::Rect& b) {
    constexpr float kHolgura = 0.5F;
    return a.x >= b.x - kHolgura && a.y >= b.y - kHolgura && a.x + a.w <= b.x + b.w + kHolgura &&
           a.y + a.h <= b.y + b.h + kHolgura;
}

bool Solapan(const plat::Rect& a, const plat::Rect& b) {
    constexpr float kHolgura = 1;
    return a.x + kHolgura < b.x + b.w && b.x + kHolgura < a.x + a.w && a.y + kHolgura < b.y + b.h &&
           b.y + kHolgura < a.y + a.h;
}

bool Desciende(const plat::UiNode* n, const plat::UiNode* de) {
    for (; n != nullptr; n = n->Parent()) {
        if (n == de) {
            return true;
        }
    }
    return false;
}

void Etiquetas(plat::UiNode& n, std::vector<plat::UiNode*>& out) {
    if (!n.ActiveSelf()) {
        return;
    }
    if (const auto* label = n.Find<plat::TextLabel>(); label != nullptr && !label->text.empty()) {
        out.push_back(&n);
    }
    for (std::size_t i = 0; i < n.ChildCount(); ++i) {
        Etiquetas(n.Child(i), out);
    }
}

// Where a node may lie: the content of the scroll view around it, else its panel.
const plat::UiNode& Zona(const plat::UiNode& n, const plat::UiNode& panel) {
    for (const plat::UiNode* p = n.Parent(); p != nullptr && p != &panel; p = p->Parent()) {
        if (p->Find<plat::ScrollView>() != nullptr && p->ChildCount() > 0) {
            return p->Child(0);
        }
    }
    return panel;
}

class TextoGrande : public testing_support::AppPrueba, public testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        // The settings panel and the theory menu are laid out on the portrait frame in any window.
        plat::sdl::SdlTextMeasure::Install(
            plat::sdl::Letterbox::Fit(kAncho, kAlto, plat::DesignFrame::Portrait()).Scale());
        Arrancar(scene::BuildScene(), "textogrande");
        AAValores::miHerramienta->CargarIdioma(std::get<1>(GetParam()));
        Ajustes::CambiarTamanoTexto(std::get<0>(GetParam()));
        app->Tap(Nodo("*/Ir-Ajustes"));
        app->Frames(2);
        renderer.Render(app->Root());
    }
    void TearDown() override {
        AppPrueba::TearDown();
        plat::TextMeasure::Install(nullptr);
    }

    // Every label of the panel drawn at the chosen size, inside what the panel shows or scrolls to, none over another.
    void Revisar(const std::string& camino, std::size_t alMenos) {
        renderer.Render(app->Root());
        const float factor = static_cast<float>(std::get<0>(GetParam())) / 100.0F;
        ASSERT_FLOAT_EQ(plat::TextScale::Factor(), factor);
        plat::UiNode& panel = Nodo(camino);
        std::vector<plat::UiNode*> etiquetas;
        Etiquetas(panel, etiquetas);
        ASSERT_GE(etiquetas.size(), alMenos);
        const plat::sdl::Letterbox& box = renderer.Drawer().Box();
        for (const plat::UiNode* n : etiquetas) {
            const auto& label = n->Get<plat::TextLabel>();
            const plat::sdl::PixelRect px = box.ToPixels(n->WorldRect());
            const int dibujado = renderer.Drawer().TextSize(label, px);
            const int elegido = box.Length(label.fontSize * factor);
            // Smaller only where one word alone is wider than the box at the chosen size
            // (it would be broken inside), and then as large as that word allows.
            const bool palabraAncha = !plat::sdl::WordsFit(fuentes, label.text, elegido, label.bold, px.w);
            const int paso = dibujado * 8 / 7 + 1;
            EXPECT_TRUE(dibujado >= elegido - 1 ||
                        (palabraAncha && !plat::sdl::WordsFit(fuentes, label.text, paso, label.bold, px.w)))
                << n->Path() << " \"" << label.text << "\" at " << dibujado << " px, not " << elegido;
            EXPECT_TRUE(Dentro(n->WorldRect(), Zona(*n, panel).WorldRect())) << n->Path() << " lies outside its panel";
        }
        for (std::size_t i = 0; i < etiquetas.size(); ++i) {
            for (std::size_t j = i + 1; j < etiquetas.size(); ++j) {
                const plat::UiNode* a = etiquetas[i];
                const plat::UiNode* b = etiquetas[j];
                if (Desciende(a, b) || Desciende(b, a)) {
                    continue;
                }
                EXPECT_FALSE(Solapan(a->WorldRect(), b->WorldRect())) << a->Path() << " overlaps " << b->Path();
            }
        }
    }

    plat::sdl::OffscreenRenderer renderer{kAncho, kAlto};
    plat::sdl::FontCache fuentes;
};

TEST_P(TextoGrande, EveryLabelOfTheSettingsPanelIsDrawnAtTheChosenSizeWholeAndApart) {
    Revisar("*/Panel-Ajustes", 7);
}

// The theory menu is a column too: its entries grow with their names and the panel scrolls.
TEST_P(TextoGrande, EveryEntryOfTheTheoryMenuIsDrawnAtTheChosenSizeWholeAndApart) {
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Ir-Teoria"));
    app->Frames(2);
    Revisar("*/Menu-Teoria", 26);
}

TEST_P(TextoGrande, WhatNoLongerFitsScrollsWithABarAndTheFocusBringsItIntoSight) {
    // More sections than the screen holds, as more settings will bring: two more text-size sections.
    plat::UiNode& contenido = Nodo("*/Contenido-Ajustes");
    plat::UiNode& tamanos = Nodo("*/Seccion-TamanoTexto");
    tamanos.CloneInto(contenido);
    tamanos.CloneInto(contenido);
    app->Frames(2);
    renderer.Render(app->Root());
    plat::UiNode& vista = Nodo("*/Scroll-Ajustes");
    const float alto = plat::Layout::ContentHeight(vista);
    const plat::Rect marco = vista.WorldRect();
    const plat::sdl::Letterbox& box = renderer.Drawer().Box();
    // The bar sits at the view's right edge, halfway down its thumb's first stretch.
    const plat::Rect barra{marco.x + marco.w - plat::ScrollView::kIndicatorGap - plat::ScrollView::kIndicatorWidth / 2,
                           marco.y + 20, 1, 1};
    const plat::sdl::PixelRect px = box.ToPixels(barra);
    const SDL_Color visto = renderer.PixelAt(px.x, px.y);
    const SDL_Color barraColor = plat::sdl::SdlRenderer::ToSdl(Theme::kControlLine);
    const bool hayBarra = visto.r == barraColor.r && visto.g == barraColor.g && visto.b == barraColor.b;
    ASSERT_GT(alto, marco.h);
    EXPECT_TRUE(hayBarra) << "content " << alto << " in a view of " << marco.h;

    // Tab to the last control: the view scrolls it into sight.
    plat::UiNode& seccion = contenido.Child(contenido.ChildCount() - 1);
    plat::UiNode& ultimo = seccion.Child(seccion.ChildCount() - 1);
    for (int i = 0; i < 30 && app->App().Focus().Focused() != &ultimo; ++i) {
        app->App().Events().PressKey(plat::Key::Tab);
        app->Frames(1);
    }
    ASSERT_EQ(app->App().Focus().Focused(), &ultimo);
    app->Frames(1);
    EXPECT_GT(vista.Get<plat::ScrollView>().offset, 0);
    EXPECT_TRUE(Dentro(ultimo.WorldRect(), vista.WorldRect()))
        << "the focused control lies at " << ultimo.WorldRect().y << " + " << ultimo.WorldRect().h << " in a view from "
        << marco.y << " + " << marco.h;
}

std::string NombreCaso(const testing::TestParamInfo<Caso>& info) {
    return std::string(std::get<1>(info.param)) + std::to_string(std::get<0>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Tamanos, TextoGrande,
                         testing::Combine(testing::Values(100, 125, 150, 200), testing::Values("EN", "DE")),
                         NombreCaso);

}  // namespace
