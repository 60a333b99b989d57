// Right and wrong question tiles, drawn and seen through the standard simulations
// of protanopia, deuteranopia and tritanopia (Machado, Oliveira and Fernandes
// 2009, full severity, on linear RGB): they must still differ by more than a
// tint. The tiles' own captions are emptied first, so only what marks right and
// wrong is compared. In the light theme and in the dark one.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/fichero/Ajustes.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "scene/Scene.h"
#include "scene/Theme.h"
#include "support/AppPrueba.h"
#include "support/RutaExamen.h"

namespace {

using Matriz = std::array<std::array<double, 3>, 3>;

struct Vision {
    const char* nombre;
    Matriz m;
};

constexpr Vision kVisiones[] = {
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double Lineal(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Srgb(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

using Rgb = std::array<double, 3>;

Rgb Simular(const SDL_Color& p, const Matriz& m) {
    const Rgb l{Lineal(p.r / 255.0), Lineal(p.g / 255.0), Lineal(p.b / 255.0)};
    Rgb out{};
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = Srgb(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]) * 255.0;
    }
    return out;
}

std::vector<SDL_Color> Pixeles(const plat::sdl::OffscreenRenderer& r, const plat::Rect& rect) {
    std::vector<SDL_Color> out;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.h); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); ++x) {
            out.push_back(r.PixelAt(x, y));
        }
    }
    return out;
}

// The share of the tile where the two, as that eye sees them, differ clearly:
// farther apart than two neighbouring greys of a 6-step scale.
double ParteDistinta(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b, const Matriz& m) {
    constexpr double kClaro = 255.0 / 5;
    std::size_t distintos = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const Rgb x = Simular(a[i], m);
        const Rgb y = Simular(b[i], m);
        const double d = std::hypot(x[0] - y[0], x[1] - y[1], x[2] - y[2]);
        distintos += d > kClaro ? 1 : 0;
    }
    return a.empty() ? 0 : static_cast<double>(distintos) / static_cast<double>(a.size());
}

struct VisionColor : testing_support::AppPrueba, testing::WithParamInterface<bool> {
    void SetUp() override {
        Arrancar(scene::BuildScene(), "vision");
        Ajustes::CambiarTemaOscuro(GetParam());
        app->Frames(1);
        ASSERT_EQ(Theme::Dark(), GetParam());
    }
    void TearDown() override {
        AppPrueba::TearDown();
        Theme::UseDark(false);
    }

    // A checked exam with right and wrong tiles: the exam of seed 7 asks P5, M3, P5, P5, m3.
    std::pair<plat::UiNode*, plat::UiNode*> Comprobado() {
        app->Services().Rng().Seed(7);
        testing_support::AbrirExamen(*app);
        app->Tap(Nodo("*/Button-Escuchar"));
        app->Seconds(1);
        app->Tap(Nodo("*/Button-Responder"));
        // P5 for every question: three right, two wrong.
        app->Tap(Nodo("*/Grid-Respuestas/#18/#0"));
        plat::UiNode& preguntas = Nodo("*/Grid-Preguntas");
        for (std::size_t i = 0; i < preguntas.ChildCount(); ++i) {
            app->Tap(preguntas.Child(i));
        }
        app->Tap(Nodo("*/Button-Comprobar"));
        plat::UiNode* bien = nullptr;
        plat::UiNode* mal = nullptr;
        for (std::size_t i = 0; i < preguntas.ChildCount(); ++i) {
            plat::UiNode& tile = preguntas.Child(i);
            if (const plat::UiNode* m = tile.FindChild("Marca-Bien"); m != nullptr && m->ActiveSelf()) {
                bien = &tile;
            }
            if (const plat::UiNode* m = tile.FindChild("Marca-Mal"); m != nullptr && m->ActiveSelf()) {
                mal = &tile;
            }
        }
        return {bien, mal};
    }
};

void VaciarTextos(plat::UiNode& tile) {
    tile.Child(0).Get<plat::TextLabel>().text.clear();
    if (plat::UiNode* pedido = tile.FindAny("Pedido")) {
        pedido->Get<plat::TextLabel>().text.clear();
    }
}

TEST_P(VisionColor, RightAndWrongTilesDifferByMoreThanTheirTint) {
    const auto [bien, mal] = Comprobado();
    ASSERT_NE(bien, nullptr) << "no right tile in this exam";
    ASSERT_NE(mal, nullptr) << "no wrong tile in this exam";
    VaciarTextos(*bien);
    VaciarTextos(*mal);
    app->Frames(1);
    plat::sdl::OffscreenRenderer renderer;
    renderer.Drawer().SetBackground(Theme::kBackground, Theme::kBars);
    renderer.Render(app->Root());
    const std::vector<SDL_Color> a = Pixeles(renderer, bien->WorldRect());
    const std::vector<SDL_Color> b = Pixeles(renderer, mal->WorldRect());
    ASSERT_EQ(a.size(), b.size());
    for (const Vision& v : kVisiones) {
        EXPECT_GT(ParteDistinta(a, b, v.m), 0.04) << v.nombre;
    }
}

std::string NombreTema(const testing::TestParamInfo<bool>& caso) {
    return caso.param ? "Dark" : "Light";
}

INSTANTIATE_TEST_SUITE_P(Temas, VisionColor, testing::Bool(), NombreTema);

}  // namespace
