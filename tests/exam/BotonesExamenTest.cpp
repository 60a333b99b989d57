// The listen and new-exam buttons and the numbered question buttons.
#include "exam/ArbolExamen.h"

namespace {

using examen_prueba::Activar;
using examen_prueba::Etiqueta;

// Level 3 with intervals 0, 3 and 4 active and a fixed random seed, so the drawn exam is the same
// on every run.
struct Botones : examen_prueba::ExamenEnPantalla {
    void SetUp() override {
        // Has to run first: Activar writes to the record that the base SetUp creates.
        ExamenEnPantalla::SetUp();
        Activar({0, 3, 4});
        AAValores::nivelActual = 3;
        plat::Svc().Rng().Seed(3);
    }
    void Veces(std::int32_t n) { AAValores::miIntervalosEntrenamiento->VecesRepetir = n; }
    // Clips started in the half-open window from `desde` to `hasta`. Both ends shift by the same
    // tolerance, so a note exactly at a shared boundary counts in the later window and not in
    // both.
    std::vector<std::string> Clips(double desde, double hasta) const {
        std::vector<std::string> out;
        for (const auto& e : app->Audio().Events()) {
            if (e.kind == "play" && e.time >= desde - 1e-9 && e.time < hasta - 1e-9) {
                out.push_back(e.clip);
            }
        }
        return out;
    }
};

class BotonesPregunta : public Botones, public ::testing::WithParamInterface<std::int32_t> {};

// A first build of four buttons, one of them marked, gives the second build something to replace;
// leftovers would show in the child count or as an extra child.
TEST_P(BotonesPregunta, OneNumberedButtonPerQuestionReplacingTheOldOnes) {
    AAValores::nivelActual = 4;
    auto& clonar = a.preguntas->GetScript<ClonarButtonIntervalo_UI>();
    clonar.CargarElementosButtonIntervalo();
    util().RepresentarResultadoDeRespuestaX(*a.preguntas, 0, *a.marcaBien);
    AAValores::nivelActual = GetParam();
    clonar.CargarElementosButtonIntervalo();
    // A negative level expects no buttons: -1 becomes 0.
    const auto n = static_cast<std::size_t>(std::max(0, GetParam()));
    ASSERT_EQ(a.preguntas->ChildCount(), n);
    for (std::size_t k = 0; k < n; ++k) {
        const plat::UiNode& b = a.preguntas->Child(k);
        EXPECT_EQ(Etiqueta(b), std::to_string(k + 1));
        EXPECT_TRUE(b.ActiveSelf());
        // The one child is the label; a mark would be a second.
        EXPECT_EQ(b.ChildCount(), 1U) << "no mark of the previous exam";
    }
}

// Fewer buttons than the four already there, many more, and two ways to end with none.
INSTANTIATE_TEST_SUITE_P(Niveles, BotonesPregunta, ::testing::Values(1, 40, 0, -1));

TEST_F(Botones, OneListenAllowedThenTheLimit) {
    Veces(1);
    Pulsar(*a.escuchar);
    EXPECT_EQ(Etiqueta(*a.escuchar), "T125 ( 1 / 1 )");
    EXPECT_EQ(Escuchar().contadorRepeticiones, 1);
    EXPECT_EQ(a.preguntas->ChildCount(), 3U);
    EXPECT_EQ(AAValores::intervalosExamen.size(), 3U);
    EXPECT_TRUE(a.responder->ActiveSelf());
    app->Seconds(10);
    // Three questions of two notes give six starts. Counted after ten seconds, when playback is
    // over, so that any later start must come from the second press.
    const std::uint64_t oidas = app->Audio().Count();
    EXPECT_EQ(oidas, 6U);

    Pulsar(*a.escuchar);
    EXPECT_EQ(Texto(a.mensaje), "T126 1");
    EXPECT_EQ(Etiqueta(*a.escuchar), "T124");
    EXPECT_FALSE(a.escuchar->ActiveSelf());
    // The limit press also returns the counter to zero.
    EXPECT_EQ(Escuchar().contadorRepeticiones, 0);
    app->Seconds(10);
    EXPECT_EQ(app->Audio().Count(), oidas) << "the limit press plays nothing";
}

TEST_F(Botones, ReplaysCountUpToTheAllowedListens) {
    Veces(3);
    const double t0 = plat::Time::Now();
    Pulsar(*a.escuchar);
    // A copy, so the comparison at the end shows that replays draw no new questions.
    const std::vector<IntervaloExamen> examen = AAValores::intervalosExamen;
    app->Seconds(10);
    const auto primera = Clips(t0, t0 + 10);
    ASSERT_EQ(primera.size(), 6U);
    // Presses two and three are still within the limit; the fourth, after the loop, is the one
    // refused.
    for (int k = 2; k <= 3; ++k) {
        const double t = plat::Time::Now();
        Pulsar(*a.escuchar);
        EXPECT_EQ(Etiqueta(*a.escuchar), "T125 ( " + std::to_string(k) + " / 3 )");
        app->Seconds(10);
        EXPECT_EQ(Clips(t, t + 10), primera) << "hearing " << k << " is the same exam";
    }
    EXPECT_EQ(AAValores::intervalosExamen, examen);
    Pulsar(*a.escuchar);
    EXPECT_EQ(Texto(a.mensaje), "T126 3");
    EXPECT_FALSE(a.escuchar->ActiveSelf());
}

TEST_F(Botones, AReplayDuringPlaybackRestartsFromTheFirstQuestion) {
    Veces(3);
    const double t0 = plat::Time::Now();
    Pulsar(*a.escuchar);
    app->Seconds(10);
    // Reference recording of an undisturbed playback, against which both the cut and the restarted
    // one are compared.
    const auto entera = Clips(t0, t0 + 10);

    const double t1 = plat::Time::Now();
    Pulsar(*a.escuchar);
    app->Seconds(3.5);  // between the two notes of the second question
    ASSERT_EQ(Texto(a.contador), "T127 2");
    const double t2 = plat::Time::Now();
    Pulsar(*a.escuchar);
    EXPECT_EQ(Texto(a.contador), "T127 1");
    EXPECT_EQ(Etiqueta(*a.escuchar), "T125 ( 3 / 3 )");
    app->Seconds(10);
    // The cut playback got as far as both notes of question one and the first of question two:
    // three clips.
    EXPECT_EQ(Clips(t1, t2), (std::vector<std::string>(entera.begin(), entera.begin() + 3)));
    // If the old playback had gone on beside the new one, its remaining clips would turn up in
    // this window too.
    EXPECT_EQ(Clips(t2, t2 + 10), entera) << "the whole exam again, once";
}

TEST_F(Botones, TheNewExamButtonArmsTheListenButton) {
    Veces(1);
    Pulsar(*a.escuchar);
    Pulsar(*a.escuchar);
    ASSERT_FALSE(a.escuchar->ActiveSelf());
    // Forced visible so that the test does not depend on what the limit press does with this
    // button.
    a.responder->SetActive(true);
    Pulsar(*a.responder);
    ASSERT_TRUE(a.panelEntrenar->ActiveSelf());
    // Taken before the press, to be compared with the link afterwards.
    plat::UiNode* enlace = a.panelEscuchar->GetScript<ValoresPanel>().panelAnterior;

    Pulsar(*a.nuevo);
    EXPECT_EQ(Texto(a.mensaje), "T123");
    EXPECT_EQ(Etiqueta(*a.escuchar), "T124");
    EXPECT_TRUE(a.escuchar->ActiveSelf());
    EXPECT_FALSE(a.responder->ActiveSelf());
    EXPECT_FALSE(AAValores::iniciadoNuevoEntrenamiento);
    EXPECT_TRUE(a.panelEscuchar->ActiveSelf());
    EXPECT_FALSE(a.panelEntrenar->ActiveSelf());
    EXPECT_EQ(AAValores::panelActivo, "Panel-Escuchar");
    EXPECT_EQ(a.panelEscuchar->GetScript<ValoresPanel>().panelAnterior, enlace) << "no return link changes";

    const std::vector<IntervaloExamen> viejo = AAValores::intervalosExamen;
    Pulsar(*a.escuchar);
    EXPECT_EQ(Etiqueta(*a.escuchar), "T125 ( 1 / 1 )");
    // Two draws could coincide by chance; the fixed seed makes this outcome repeatable.
    EXPECT_NE(AAValores::intervalosExamen, viejo);
}

TEST_F(Botones, TheNewExamActionSwitchesPanelsOnlyFromTheAnswerPanel) {
    a.panelNiveles->SetActive(true);
    AAValores::panelActivo = "Panel-Niveles";
    AAValores::iniciadoNuevoEntrenamiento = true;
    // Called directly, because the button for it sits on the hidden answer panel and cannot be
    // tapped. The flag is cleared even though no panel changes.
    util().IniciarNuevoEntrenamiento_UI(*a.panelEntrenar, *a.panelEscuchar);
    EXPECT_FALSE(AAValores::iniciadoNuevoEntrenamiento);
    EXPECT_EQ(AAValores::panelActivo, "Panel-Niveles");
    EXPECT_TRUE(a.panelNiveles->ActiveSelf());
}

// Level -1 still starts an exam and offers the answer button; it just has no questions, and the
// counter goes straight to T128.
TEST_F(Botones, ListeningBeforeALevelIsChosenGivesAnEmptyExam) {
    AAValores::nivelActual = -1;
    Pulsar(*a.escuchar);
    EXPECT_EQ(a.preguntas->ChildCount(), 0U);
    EXPECT_TRUE(AAValores::intervalosExamen.empty());
    EXPECT_TRUE(AAValores::iniciadoNuevoEntrenamiento);
    EXPECT_TRUE(a.responder->ActiveSelf());
    EXPECT_EQ(Texto(a.contador), "T128");
}

// The button count follows the level, while questions need active intervals, so level 2 gives two
// buttons and no questions. The check must cope with that mismatch: it still moves to state 2 and
// shows zero and zero.
TEST_F(Botones, NoActiveIntervalGivesButtonsButNothingToScore) {
    Activar({});
    AAValores::nivelActual = 2;
    Pulsar(*a.escuchar);
    EXPECT_EQ(a.preguntas->ChildCount(), 2U);
    Pulsar(*a.responder);
    Pulsar(*a.comprobar);
    EXPECT_EQ(AAValores::estadoBotonComprobar, 2);
    EXPECT_EQ(Texto(a.textoBien), "0");
    EXPECT_EQ(Texto(a.textoMal), "0");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
}

}  // namespace
