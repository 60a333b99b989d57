// The aids a student meets on the exam panels: feedback for a tap that needs an
// interval first, no message left over from the last exam, the score right under
// the checked questions, the asked interval on a wrong answer, the notice of a
// missing sound device.
#include <gtest/gtest.h>

#include "core/AAValores.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "exam/DestacarAyuda.h"
#include "platform/headless/ScriptRunner.h"
#include "scene/Scene.h"
#include "scene/Theme.h"
#include "support/AppPrueba.h"
#include "support/RutaExamen.h"
#include "support/TestApp.h"

namespace {

struct Ayudas : testing_support::AppPrueba {
    void SetUp() override { Arrancar(scene::BuildScene(), "ayudas"); }
    std::string Texto(const std::string& path) const { return Nodo(path).Get<plat::TextLabel>().text; }
    void AlPanelDeRespuestas() {
        testing_support::AbrirExamen(*app);
        app->Tap(Nodo("*/Button-Escuchar"));
        app->Tap(Nodo("*/Button-Responder"));
    }
};

TEST_F(Ayudas, AQuestionTappedBeforeAnyIntervalFlashesTheHelpLineAndChangesNothing) {
    AlPanelDeRespuestas();
    const auto& ayuda = Nodo("*/Texto-Ayuda").GetScript<DestacarAyuda>();
    EXPECT_FALSE(ayuda.Destacada());
    app->Tap(Nodo("*/Grid-Preguntas/#0"));
    app->Frames(1);
    EXPECT_TRUE(ayuda.Destacada());
    EXPECT_EQ(Texto("*/Grid-Preguntas/#0/Text"), "1");
    app->Seconds(3);
    EXPECT_FALSE(ayuda.Destacada()) << "the flash ends";
    // With an interval chosen a tap answers and nothing flashes.
    app->Tap(Nodo("*/Grid-Respuestas/#6/#0"));
    app->Tap(Nodo("*/Grid-Preguntas/#0"));
    app->Frames(1);
    EXPECT_FALSE(ayuda.Destacada());
    EXPECT_EQ(Texto("*/Grid-Preguntas/#0/Text"), "m3 \u2191");
}

TEST_F(Ayudas, ANewExamClearsTheQuestionCounterOfTheLastOne) {
    testing_support::AbrirExamen(*app);
    app->Tap(Nodo("*/Button-Escuchar"));
    app->Seconds(30);
    EXPECT_EQ(Texto("*/Texto-Contador"), AAValores::idiomaActual->Textos->at(texto::kContadorFin));
    app->Tap(Nodo("*/Button-Responder"));
    app->Tap(Nodo("*/Button-NuevoExamen"));
    app->Frames(1);
    EXPECT_EQ(Texto("*/Texto-Mensaje"), AAValores::idiomaActual->Textos->at(texto::kMensajeExamenListo));
    EXPECT_EQ(Texto("*/Texto-Contador"), "");
    // The next playback writes it again.
    app->Tap(Nodo("*/Button-Escuchar"));
    app->Frames(1);
    EXPECT_NE(Texto("*/Texto-Contador"), "");
}

TEST_F(Ayudas, AfterTheCheckTheScoreSitsUnderTheQuestionsAndWrongTilesNameTheAskedInterval) {
    AlPanelDeRespuestas();
    // The interval of question 1 is given to every question.
    const std::int32_t pedida = AAValores::intervalosExamen.at(0).IndiceIntervaloActivo;
    app->Tap(Nodo("*/Grid-Respuestas/#" + std::to_string(pedida) + "/#0"));
    const std::size_t n = Nodo("*/Grid-Preguntas").ChildCount();
    for (std::size_t q = 0; q < n; ++q) {
        app->Tap(Nodo("*/Grid-Preguntas/#" + std::to_string(q)));
    }
    app->Tap(Nodo("*/Button-Comprobar"));
    app->Frames(2);
    EXPECT_EQ(Texto("*/Texto-Puntuacion"),
              std::to_string(AAValores::resultadoActualBIEN) + " / " +
                  std::to_string(AAValores::resultadoActualBIEN + AAValores::resultadoActualMAL));
    EXPECT_EQ(AAValores::resultadoActualBIEN + AAValores::resultadoActualMAL, static_cast<std::int32_t>(n));

    // One row of five tiles: the result block starts a gap under it, not at the foot of the area.
    const plat::Rect fila = Nodo("*/Grid-Preguntas/#0").WorldRect();
    const plat::Rect bloque = Nodo("*/Bloque-Resultado").WorldRect();
    EXPECT_GT(bloque.y, fila.y + fila.h);
    EXPECT_LT(bloque.y, fila.y + fila.h + 80);

    for (std::size_t q = 0; q < n; ++q) {
        const std::string tile = "*/Grid-Preguntas/#" + std::to_string(q);
        const auto& pregunta = AAValores::intervalosExamen.at(q);
        const bool bien = pregunta.IndiceIntervaloActivo == pedida;
        const plat::Color relleno = Nodo(tile).Get<plat::Button>().colors.disabled;
        EXPECT_EQ(relleno, bien ? Theme::kRightSoft : Theme::kWrongSoft) << q;
        if (!bien) {
            const std::string asked =
                *AAValores::miIntervalosEntrenamiento->IntervalosResultados[pregunta.IndiceIntervaloActivo].IdIntervalo;
            EXPECT_TRUE(Nodo(tile + "/Marca-Mal/Pedido").ActiveInHierarchy()) << q;
            EXPECT_EQ(Texto(tile + "/Marca-Mal/Pedido"), "\u2713 " + asked) << q;
        }
    }
    // The solution view shows the asked intervals as labels on plain tiles, neither
    // right nor wrong: no second line.
    app->Tap(Nodo("*/Button-Comprobar"));
    app->Frames(2);
    for (std::size_t q = 0; q < n; ++q) {
        const std::string tile = "*/Grid-Preguntas/#" + std::to_string(q);
        EXPECT_EQ(Nodo(tile).Get<plat::Button>().colors.disabled, Theme::kSurface) << q;
        EXPECT_EQ(Nodo(tile).FindChild("Marca-Bien"), nullptr) << q;
        EXPECT_EQ(Nodo(tile).FindChild("Marca-Mal"), nullptr) << q;
    }
}

TEST_F(Ayudas, WithoutASoundDeviceTheBannerTellsTheUserOnceAndTheAppRunsOn) {
    plat::UiNode& banner = Nodo(std::string("*/") + AvisoUsuario::kNodo);
    app->Frames(2);
    EXPECT_FALSE(banner.ActiveSelf()) << "a device with sound raises nothing";

    app->Audio().SetOutput(false);
    app->Frames(2);
    ASSERT_TRUE(banner.ActiveSelf());
    EXPECT_EQ(AAValores::idNotificacion, texto::kAvisoSinSonido);
    EXPECT_EQ(banner.Child(0).Child(0).Get<plat::TextLabel>().text,
              AAValores::idiomaActual->Textos->at(texto::kAvisoSinSonido));
    // Shown for its time, then gone, and not raised again in this run.
    app->Seconds(4);
    EXPECT_FALSE(banner.ActiveSelf());
    app->Seconds(1);
    EXPECT_FALSE(banner.ActiveSelf());
    // The exam still runs, silently recorded.
    testing_support::AbrirExamen(*app);
    app->Tap(Nodo("*/Button-Escuchar"));
    app->Seconds(1);
    EXPECT_FALSE(app->Audio().Events().empty());
    EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
}

}  // namespace
