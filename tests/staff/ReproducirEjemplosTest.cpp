// The theory examples' player on an example with no staff of its own: a song's reference leap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "platform/AudioPlayer.h"
#include "platform/TextLabel.h"
#include "staff/ReproducirEjemplos_UI.h"
#include "support/TestApp.h"

namespace {

// Builds a small node tree by hand, with note sources, a block holding a sign label, and the
// example player, and runs it on the headless app's simulated clock. Each test registers a list of
// steps with Agregar, starts it with Alternar on the returned index, then advances frames and
// compares the audio sink's events. The sign's text and Sonando show whether playback is still
// under way.
struct Salto : testing::Test {
    std::unique_ptr<testing_support::TestApp> app;
    plat::UiNode* bloque = nullptr;
    plat::UiNode* signo = nullptr;
    ReproducirEjemplos_UI* player = nullptr;

    void SetUp() override {
        AAValores::Reset();
        auto raiz = std::make_unique<plat::UiNode>("Inicio");
        plat::UiNode& notas = raiz->AddChild("Notas");
        // Each clip is named after its note number, so a recorded event such as "play 60" tells
        // which note sounded.
        for (int midi = 58; midi <= 66; ++midi) {
            notas.AddChild(std::to_string(midi)).Add<plat::AudioPlayer>().clip = std::to_string(midi);
        }
        bloque = &raiz->AddChild("Canciones-M3");
        signo = &bloque->AddChild("Signo");
        signo->Add<plat::TextLabel>().text = ReproducirEjemplos_UI::kSignoReproducir;
        player = &raiz->AddChild("Rutinas-Ejemplos").AddScript<ReproducirEjemplos_UI>();
        player->notas = &notas;
        // A fixed gap makes the step times predictable: one step per 60 simulated frames.
        player->gap = [] { return 1.0F; };
        app = std::make_unique<testing_support::TestApp>(std::move(raiz), "salto");
        AAValores::miHerramienta = std::make_unique<AAUtil>();
        app->Frames(1);
    }
    void TearDown() override {
        // The app and its nodes go before the shared state that their scripts may still use.
        app.reset();
        AAValores::Reset();
    }

    std::vector<std::string> Tocadas() const {
        std::vector<std::string> out;
        for (const auto& e : app->Audio().Events()) {
            out.push_back(e.kind + " " + e.clip);
        }
        return out;
    }
    const std::string& Signo() const { return signo->Get<plat::TextLabel>().text; }
};

TEST_F(Salto, PlaysItsStepsWithTheGapAndShowsTheStopSignMeanwhile) {
    const std::size_t k = player->Agregar({bloque, signo, {{60}, {64}, {60, 64}}, {}});
    player->Alternar(k);
    app->Frames(1);
    EXPECT_EQ(Signo(), ReproducirEjemplos_UI::kSignoDetener);
    EXPECT_EQ(Tocadas(), (std::vector<std::string>{"play 60"}));
    app->Seconds(1);
    EXPECT_EQ(Tocadas(), (std::vector<std::string>{"play 60", "play 64"}));
    // 2.1 s is 126 frames, enough for the chord one gap after 64 and for the further gap before
    // the sign changes back.
    app->Seconds(2.1);
    EXPECT_EQ(Tocadas(), (std::vector<std::string>{"play 60", "play 64", "play 60", "play 64"}));
    EXPECT_EQ(Signo(), ReproducirEjemplos_UI::kSignoReproducir);
    EXPECT_EQ(player->Sonando(), -1);
}

TEST_F(Salto, StopsWhenItsBlockIsHidden) {
    const std::size_t k = player->Agregar({bloque, signo, {{60}, {64}}, {}});
    player->Alternar(k);
    app->Frames(2);
    bloque->SetActive(false);
    // Twice the gap, so the second step would have sounded had playback gone on.
    app->Seconds(2);
    const std::vector<std::string> tocadas = Tocadas();
    ASSERT_FALSE(tocadas.empty());
    EXPECT_EQ(tocadas.front(), "play 60");
    EXPECT_EQ(std::count(tocadas.begin(), tocadas.end(), "play 64"), 0);
    EXPECT_EQ(player->Sonando(), -1);
}

}  // namespace
