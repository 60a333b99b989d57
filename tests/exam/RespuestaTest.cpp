// Answer entry: the answer grid, the two-tap answer and the respond button.
#include "exam/ArbolExamen.h"

namespace {

using examen_prueba::Activar;
using examen_prueba::Etiqueta;

// Fixture for answering on screen. CargarRespuestas fills the answer grid from the active
// intervals, and Responder puts a hand-made, unanswered exam in front with one button per
// question. Tapping a grid button stores the current choice in AAValores, and tapping a question
// then writes that choice into its answer and its label. Dadas reads the answers back, so tests
// can compare stored data with what the buttons show.
struct Respuesta : examen_prueba::ExamenEnPantalla {
    void CargarRespuestas(const std::vector<std::int32_t>& activos) {
        Activar(activos);
        a.respuestas->GetScript<ClonarButton_UI>().CargarElementosButtonResponder();
    }
    plat::UiNode& Celda(int i) const { return a.respuestas->Child(static_cast<std::size_t>(i)); }
    // The answer panel in front with a hand-made exam of n questions and its buttons.
    void Responder(std::int32_t n) {
        // The level is set first because the question buttons are made from it.
        AAValores::nivelActual = n;
        a.preguntas->GetScript<ClonarButtonIntervalo_UI>().CargarElementosButtonIntervalo();
        AAValores::intervalosExamen.assign(static_cast<std::size_t>(n), IntervaloExamen{0, 60});
        AAValores::intervalosRespuesta.assign(static_cast<std::size_t>(n), IntervaloRespuesta{-1, false});
        // The panels are swapped and a frame is run before any tap, so that the buttons are on
        // screen when a test uses them.
        a.panelEscuchar->SetActive(false);
        a.panelEntrenar->SetActive(true);
        app->Frames(1);
    }
    plat::UiNode& Pregunta(int q) const { return a.preguntas->Child(static_cast<std::size_t>(q)); }
    std::vector<std::int32_t> Dadas() const {
        std::vector<std::int32_t> out;
        out.reserve(AAValores::intervalosRespuesta.size());
        for (const auto& r : AAValores::intervalosRespuesta) {
            out.push_back(r.IndiceIntervaloActivo);
        }
        return out;
    }
};

TEST_F(Respuesta, TheGridFollowsTheActiveFlagsAndKeepsButtonsThatStay) {
    CargarRespuestas({1, 4});
    // Cell i belongs to interval i whether active or not; an inactive one is hidden and empty, so
    // the cells never shift to fill gaps.
    for (int i = 0; i < 6; ++i) {
        const bool activa = i == 1 || i == 4;
        EXPECT_EQ(Celda(i).ActiveSelf(), activa) << "cell " << i;
        EXPECT_EQ(Celda(i).ChildCount(), activa ? 1U : 0U) << "cell " << i;
    }
    EXPECT_EQ(Etiqueta(Celda(4).Child(0)), "P5 down");
    EXPECT_TRUE(Celda(4).Child(0).ActiveSelf()) << "a clone of a hidden template is shown";
    plat::UiNode* quedada = &Celda(4).Child(0);
    // A hand-written label marks this button. A rebuilt one would read "P5 down" again, which
    // shows up even if the new node happened to get the old address.
    quedada->Child(0).Get<plat::TextLabel>().text = "kept";

    CargarRespuestas({4, 5});
    // Interval 1 is dropped, 4 stays and 5 is new, so one reload covers removing, keeping and
    // adding.
    EXPECT_FALSE(Celda(1).ActiveSelf());
    EXPECT_EQ(Celda(1).ChildCount(), 0U) << "destroyed at once";
    EXPECT_EQ(&Celda(4).Child(0), quedada);
    EXPECT_EQ(Etiqueta(Celda(4).Child(0)), "kept");
    ASSERT_EQ(Celda(5).ChildCount(), 1U);
    EXPECT_EQ(Etiqueta(Celda(5).Child(0)), "P8 chord");
    EXPECT_TRUE(Celda(5).ActiveSelf());
}

TEST_F(Respuesta, AGridWithFewerCellsThanIntervalsIsAnError) {
    // The grid needs a cell for each of the six intervals in the catalogue. Losing the last one is
    // an error although only interval 0 is active.
    a.respuestas->Child(5).Destroy();
    Activar({0});
    EXPECT_THROW(a.respuestas->GetScript<ClonarButton_UI>().CargarElementosButtonResponder(), plat::MissingError);
}

TEST_F(Respuesta, AnAnswerIsPickedThenGivenToQuestions) {
    CargarRespuestas({1, 3});
    Responder(3);
    // With no choice made yet, the tap must change neither the label nor the stored answer.
    Pulsar(Pregunta(0));
    EXPECT_EQ(Etiqueta(Pregunta(0)), "1") << "no answer chosen yet";
    EXPECT_EQ(Dadas(), (std::vector<std::int32_t>{-1, -1, -1}));

    Pulsar(Celda(3).Child(0));
    EXPECT_EQ(AAValores::indiceIntervaloRespuestaActual, 3);
    Pulsar(Pregunta(0));
    // A choice is not used up by giving it: the same one goes to questions 0 and 2, while question
    // 1 keeps its number.
    Pulsar(Pregunta(2));
    EXPECT_EQ(Etiqueta(Pregunta(0)), "P5 up");
    EXPECT_EQ(Etiqueta(Pregunta(1)), "2");
    EXPECT_EQ(Etiqueta(Pregunta(2)), "P5 up");
    EXPECT_EQ(Dadas(), (std::vector<std::int32_t>{3, -1, 3}));

    Pulsar(Celda(1).Child(0));
    // A later tap overwrites the earlier answer of that question alone; question 2 still holds 3.
    Pulsar(Pregunta(0));
    EXPECT_EQ(Etiqueta(Pregunta(0)), "M2 down");
    EXPECT_EQ(Dadas(), (std::vector<std::int32_t>{1, -1, 3}));
}

TEST_F(Respuesta, TheCurrentAnswerCarriesIntoTheNextExam) {
    CargarRespuestas({3});
    Responder(2);
    Pulsar(Celda(3).Child(0));
    AAValores::nivelActual = 2;
    Activar({3});
    // A new exam resets the given answers but not the current choice, so the question below is
    // answered without touching the grid again.
    util().CrearNuevaSecuenciaExamenDeIntervalosEntrenamiento();
    a.preguntas->GetScript<ClonarButtonIntervalo_UI>().CargarElementosButtonIntervalo();
    app->Frames(1);
    Pulsar(Pregunta(1));
    EXPECT_EQ(Etiqueta(Pregunta(1)), "P5 up");
    EXPECT_EQ(AAValores::intervalosRespuesta[1].IndiceIntervaloActivo, 3);
}

TEST_F(Respuesta, RespondStopsThePlaybackAndOpensTheAnswerPanel) {
    Activar({0, 3});
    AAValores::nivelActual = 4;
    Pulsar(*a.escuchar);
    // Half a second in, the first question is still playing and the respond button is already on
    // show.
    app->Frames(30);
    ASSERT_TRUE(a.responder->ActiveInHierarchy());
    const std::uint64_t oidas = app->Audio().Count();
    const std::string contador = Texto(a.contador);

    Pulsar(*a.responder);
    // Both active intervals are melodic and four questions last far longer than half a second, so
    // many notes would fall due in these 600 frames if the sequence were still running.
    app->Frames(600);
    EXPECT_EQ(app->Audio().Count(), oidas) << "the sequence stopped";
    EXPECT_EQ(Texto(a.contador), contador);
    EXPECT_TRUE(a.panelEntrenar->ActiveSelf());
    EXPECT_FALSE(a.panelEscuchar->ActiveSelf());
    EXPECT_FALSE(a.responder->ActiveSelf());
    EXPECT_EQ(AAValores::panelActivo, "Panel-Entrenar");
    EXPECT_EQ(a.panelEntrenar->GetScript<ValoresPanel>().panelAnterior, a.panelNiveles)
        << "back from the answer panel skips the listening panel";
}

}  // namespace
