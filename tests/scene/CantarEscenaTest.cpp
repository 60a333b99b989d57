// The singing panel as authored: the microphone is open only while the panel
// is shown, and a refused microphone is explained on the panel.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "platform/Microphone.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Services.h"
#include "platform/headless/ScriptRunner.h"
#include "scene/Scene.h"
#include "support/TestApp.h"

namespace {

using testing_support::TestApp;

// Hears a steady 220 Hz tone from when it opens, or refuses to open.
class MicrofonoPrueba : public plat::Microphone {
public:
    // The count goes up before the refusal is looked at, so aperturas holds attempts, refused ones
    // too, and a test can tell one refusal from a retry on every frame. A successful opening
    // restarts the tone at sample zero.
    bool Open() override {
        ++aperturas;
        if (rechazar) {
            return false;
        }
        abierto = true;
        desde_ = plat::Time::Now();
        dadas_ = 0;
        return true;
    }
    // Each call is counted, even when nothing was open, so a second close of the same visit would
    // show up in cierres.
    void Close() override {
        ++cierres;
        abierto = false;
    }
    [[nodiscard]] bool IsOpen() const override { return abierto; }
    [[nodiscard]] double SampleRate() const override { return 16000.0; }
    void Take(std::vector<float>& samples) override {
        // The samples due since opening follow from the app's clock: 0.5 s at 16000 per second
        // makes 8000. Only those not yet handed out are appended, so a second call at the same
        // moment adds nothing.
        const auto hasta = static_cast<std::size_t>((plat::Time::Now() - desde_) * SampleRate());
        for (; abierto && dadas_ < hasta; ++dadas_) {
            // The phase comes from the running index, not from the start of the call, so the tone
            // has no jump where two calls meet.
            samples.push_back(0.3F * static_cast<float>(std::sin(2.0 * std::numbers::pi * 220.0 *
                                                                 static_cast<double>(dadas_) / SampleRate())));
        }
    }
    [[nodiscard]] Problem Why() const override { return rechazar ? Problem::Refused : Problem::None; }

    bool rechazar = false;
    bool abierto = false;
    int aperturas = 0;
    int cierres = 0;

private:
    double desde_ = 0.0;
    std::size_t dadas_ = 0;
};

struct EscenaCantar : ::testing::Test {
    EscenaCantar() {
        AAValores::Reset();
        plat::InstallMicrophone(&microfono);
        app = std::make_unique<TestApp>(scene::BuildScene(), "cantar");
        app->App().Load();
        app->Frames(1);
    }
    EscenaCantar(const EscenaCantar&) = delete;
    EscenaCantar& operator=(const EscenaCantar&) = delete;
    // The app goes first, while the microphone it may still use exists; then the installed pointer
    // is cleared, since it points at a member about to be destroyed.
    ~EscenaCantar() override {
        app.reset();
        plat::InstallMicrophone(nullptr);
        AAValores::Reset();
    }
    [[nodiscard]] plat::UiNode& Nodo(const std::string& path) const {
        return plat::ScriptRunner::Resolve(app->Root(), path);
    }
    [[nodiscard]] std::string Texto(const std::string& path) const { return Nodo(path).Get<plat::TextLabel>().text; }
    void Tap(const std::string& path) const { app->Tap(Nodo(path)); }

    MicrofonoPrueba microfono;
    std::unique_ptr<TestApp> app;
};

TEST_F(EscenaCantar, TheMicrophoneIsOpenOnlyWhileThePanelIsShown) {
    app->Seconds(1);
    EXPECT_EQ(microfono.aperturas, 0) << "home does not listen";
    Tap("*/Ir-Cantar");
    EXPECT_TRUE(microfono.abierto);
    EXPECT_TRUE(Nodo("*/Escuchando").ActiveInHierarchy());
    // Half a second of the tone is heard. 220 Hz is exactly A3 when A4 is 440, hence the zero
    // offset in the label.
    app->Seconds(0.5);
    EXPECT_EQ(Texto("*/Texto-Tono"), "A3 +0");
    Tap("*/Button-Atras");
    app->Frames(1);
    EXPECT_FALSE(microfono.abierto);
    EXPECT_EQ(microfono.cierres, 1);
    app->Seconds(1);
    EXPECT_EQ(microfono.aperturas, 1) << "nothing listens away from the panel";
    Tap("*/Ir-Cantar");
    EXPECT_EQ(microfono.aperturas, 2);
    EXPECT_TRUE(microfono.abierto);
}

TEST_F(EscenaCantar, ARefusedMicrophoneIsExplainedAndTheAppGoesOn) {
    // Open reads the flag on each call, so setting it after the app has loaded still refuses the
    // first opening.
    microfono.rechazar = true;
    Tap("*/Ir-Cantar");
    // The expected sentence is looked up by its id, so the test doesn't depend on the wording or
    // the language.
    const std::string porque = acceso::Herramienta().DevolverTextoI(texto::kCantarMicrofonoRechazado);
    EXPECT_EQ(Texto("*/Texto-Consigna"), porque);
    EXPECT_FALSE(Nodo("*/Escuchando").ActiveInHierarchy());
    EXPECT_EQ(AAValores::idNotificacion, texto::kCantarMicrofonoRechazado);
    app->Seconds(2);
    EXPECT_EQ(microfono.aperturas, 1) << "it does not retry every frame";
    EXPECT_EQ(Texto("*/Texto-Consigna"), porque);
    Tap("*/Button-Atras");
    EXPECT_TRUE(Nodo("*/Panel-Inicio").ActiveInHierarchy());
}

TEST_F(EscenaCantar, QuestionsAreDrawnWithoutTouchingTheExamsGenerator) {
    app->Services().Rng().Seed(5);
    // This is a copy by value, so it keeps the seeded state and advances apart from the shared
    // generator. The twenty draws compared at the end agree only if no visit to the panel drew
    // from the shared one.
    plat::Random copia = plat::Svc().Rng();
    std::set<std::string> consignas;
    // Repeated prompts collapse in the set, so eight visits need not give eight entries; three
    // different ones already show that the prompt isn't fixed.
    for (int vez = 0; vez < 8; ++vez) {
        Tap("*/Ir-Cantar");
        consignas.insert(Texto("*/Texto-Consigna"));
        app->Seconds(0.2);
        Tap("*/Button-Atras");
        app->Frames(1);
    }
    // Nothing switched on: the rising intervals up to the octave, drawn at random.
    EXPECT_GE(consignas.size(), 3U);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(plat::Svc().Rng().Range(0, 1000), copia.Range(0, 1000)) << "the exam would draw otherwise";
    }
}

}  // namespace
