// Checking and scoring, and the after-check and reset layouts of the answer panel.
#include <limits>

#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "core/fichero/Fichero.h"
#include "exam/ArbolExamen.h"

namespace {

using examen_prueba::Activar;
using examen_prueba::Etiqueta;

// Sets up an exam by hand instead of listening and answering, so that the questions and answers
// are known exactly, and offers readers for the record, the saved file and the question buttons.
struct Comprobacion : examen_prueba::ExamenEnPantalla {
    // The answer panel in front with these questions and answers and their buttons.
    void Examen(const std::vector<IntervaloExamen>& preguntas, const std::vector<std::int32_t>& dadas) {
        // Buttons are made one per level step, so the level must equal the number of questions.
        // Question, answer and button are then matched by position.
        AAValores::nivelActual = static_cast<std::int32_t>(preguntas.size());
        a.preguntas->GetScript<ClonarButtonIntervalo_UI>().CargarElementosButtonIntervalo();
        AAValores::intervalosExamen = preguntas;
        AAValores::intervalosRespuesta.clear();
        for (std::size_t k = 0; k < dadas.size(); ++k) {
            // An answer is a catalogue index, or -1 for none; it counts as not right until the
            // check says otherwise.
            AAValores::intervalosRespuesta.push_back(IntervaloRespuesta{dadas[k], false});
            // An answered question shows the name of the chosen interval, an unanswered one keeps
            // its number. With kTresRespuestas the labels read "P5 up", "M2 down" and "3".
            if (dadas[k] != -1) {
                a.preguntas->Child(k).Child(0).Get<plat::TextLabel>().text =
                    *Registro().IntervalosResultados[dadas[k]].IdIntervalo;
            }
        }
        a.panelEscuchar->SetActive(false);
        a.panelEntrenar->SetActive(true);
        AAValores::panelActivo = "Panel-Entrenar";
        // The panel was hidden until now, so this frame is what lets its scripts start; the T129
        // caption depends on it.
        app->Frames(1);
    }
    static IntervalosEntrenamiento& Registro() { return *AAValores::miIntervalosEntrenamiento; }
    // Levels count from 1 but are stored from 0: level 3 is entry 2. Intervals are looked up by
    // catalogue index, unshifted.
    const NivelResultado& Nivel(int n) const { return Registro().NivelesResultados[n - 1]; }
    const IntervaloResultado& Intervalo(int i) const { return Registro().IntervalosResultados[i]; }
    // One name per question, empty when unmarked. The label is child 0 and a mark comes after it,
    // so children "Text" and "Marca-Mal" give "Marca-Mal".
    std::vector<std::string> Marcas() const {
        std::vector<std::string> out;
        for (std::size_t k = 0; k < a.preguntas->ChildCount(); ++k) {
            const plat::UiNode& b = a.preguntas->Child(k);
            out.push_back(b.ChildCount() > 1 ? b.Child(b.ChildCount() - 1).Name() : "");
            // Reading just the last child would hide older marks beneath it, so each call also
            // checks that there are no more than two children.
            EXPECT_LE(b.ChildCount(), 2U) << "question " << k << " holds more than one mark";
        }
        return out;
    }
    std::vector<std::string> Etiquetas() const {
        std::vector<std::string> out;
        for (std::size_t k = 0; k < a.preguntas->ChildCount(); ++k) {
            out.push_back(Etiqueta(a.preguntas->Child(k)));
        }
        return out;
    }
    // Loads the record afresh from disk, so that comparing it with Registro() shows what was
    // really saved.
    std::unique_ptr<IntervalosEntrenamiento> Guardado() const {
        return Fichero::Cargar_Fichero_IntervalosEntrenamiento(Fichero::RutaFicheroPersistencia());
    }
    plat::Color ColorComprobar() const { return a.comprobar->Get<plat::Button>().colors.normal; }
};

// Level 3: right, wrong, unanswered.
const std::vector<IntervaloExamen> kTresPreguntas = {{3, 60}, {4, 70}, {0, 50}};
// Matched by position with the questions: 3 is asked and 3 given, 4 is asked and 1 given, and 0 is
// asked and left unanswered.
const std::vector<std::int32_t> kTresRespuestas = {3, 1, -1};

TEST_F(Comprobacion, ScoringChargesTheAskedIntervalAndSavesOnce) {
    Examen(kTresPreguntas, kTresRespuestas);
    // The result tells whether every answer was right, not whether the check succeeded; two of the
    // three are wrong here.
    EXPECT_FALSE(util().ComprobarEntrenamiento());
    EXPECT_EQ(AAValores::resultadoActualBIEN, 1);
    EXPECT_EQ(AAValores::resultadoActualMAL, 2);
    EXPECT_EQ(Nivel(3).EjerciciosBien, 1);
    EXPECT_EQ(Nivel(3).EjerciciosMal, 2);
    EXPECT_EQ(Intervalo(3).EjerciciosBien, 1);
    EXPECT_EQ(Intervalo(4).EjerciciosMal, 1);
    // An unanswered question counts as wrong, against the interval that was asked.
    EXPECT_EQ(Intervalo(0).EjerciciosMal, 1);
    EXPECT_EQ(Intervalo(1).EjerciciosBien + Intervalo(1).EjerciciosMal, 0) << "the wrong answer given is not charged";
    EXPECT_EQ(AAValores::intervalosRespuesta[0].RespuestaBien, true);
    EXPECT_EQ(AAValores::intervalosRespuesta[1].RespuestaBien, false);
    EXPECT_EQ(AAValores::intervalosRespuesta[2].RespuestaBien, false);
    EXPECT_TRUE(AAValores::actualizarEstadisticasPorNivel);
    EXPECT_TRUE(AAValores::actualizarEstadisticasPorIntervalos);
    EXPECT_EQ(*Guardado(), Registro());
}

TEST_F(Comprobacion, AllRightAndRepeatedIntervals) {
    Examen({{3, 60}, {3, 40}, {5, 40}}, {3, 2, 5});
    EXPECT_FALSE(util().ComprobarEntrenamiento());
    // Interval 3 is asked twice in one exam, answered once rightly and once with 2, so it gains
    // one of each.
    EXPECT_EQ(Intervalo(3).EjerciciosBien, 1);
    EXPECT_EQ(Intervalo(3).EjerciciosMal, 1);
    Examen({{3, 60}, {5, 40}, {5, 44}}, {3, 5, 5});
    EXPECT_TRUE(util().ComprobarEntrenamiento());
    EXPECT_EQ(AAValores::resultadoActualMAL, 0);
    EXPECT_EQ(AAValores::resultadoActualBIEN, 3);
    // Counts add up across exams: interval 5 had one right answer in the first exam and two in the
    // second. Level 3 likewise has two and then three, five in all.
    EXPECT_EQ(Intervalo(5).EjerciciosBien, 3);
    EXPECT_EQ(Nivel(3).EjerciciosBien, 5);
}

// Counters at the ends of the 32-bit range: the largest stays there, a negative one
// (as a damaged or foreign file may hold) counts on from where it is.
TEST_F(Comprobacion, CountersStopAtTheLargestValueAndNegativeOnesCountOn) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    Examen(kTresPreguntas, kTresRespuestas);
    // A writable reference, since Nivel() gives const access. Entry 2 is level 3, the level of
    // this exam.
    NivelResultado& nivel = Registro().NivelesResultados[2];
    nivel.EjerciciosBien = kMax;
    nivel.EjerciciosMal = kMax - 1;
    Registro().IntervalosResultados[3].EjerciciosBien = kMin;
    Registro().IntervalosResultados[4].EjerciciosMal = kMax;
    Registro().IntervalosResultados[0].EjerciciosMal = -1;
    util().ComprobarEntrenamiento();
    EXPECT_EQ(Nivel(3).EjerciciosBien, kMax);
    EXPECT_EQ(Nivel(3).EjerciciosMal, kMax) << "two wrong answers: one counted, then it stops";
    // One right answer moves the smallest value up by one: no clamping to zero first.
    EXPECT_EQ(Intervalo(3).EjerciciosBien, kMin + 1);
    EXPECT_EQ(Intervalo(4).EjerciciosMal, kMax);
    // The unanswered question adds one to -1.
    EXPECT_EQ(Intervalo(0).EjerciciosMal, 0);
    // The extreme values must also survive writing and reading back.
    EXPECT_EQ(*Guardado(), Registro());
}

TEST_F(Comprobacion, AFailedSaveCountsTheExamInMemoryTellsTheUserAndTheNextSaveKeepsIt) {
    Examen(kTresPreguntas, kTresRespuestas);
    // A directory where the save file belongs: the save cannot replace it.
    std::filesystem::create_directories(std::filesystem::path(Fichero::RutaFicheroPersistencia()) / "x");
    Pulsar(*a.comprobar);
    EXPECT_EQ(AAValores::estadoBotonComprobar, 2);
    // One right and two wrong. The failed save neither undoes the count nor keeps the button from
    // moving to state 2.
    EXPECT_EQ(Nivel(3).EjerciciosBien + Nivel(3).EjerciciosMal, 3) << "counted once, in memory";
    EXPECT_FALSE(plat::Log::Errors().empty());
    // Exactly one notice waits for the user.
    EXPECT_EQ(AvisoUsuario::Pendientes(), (std::deque<std::int32_t>{texto::kAvisoNoGuardado}));

    // With the directory gone the path is free again. Saving without a new check then writes the
    // exam counted earlier, so its two wrong answers are in the file.
    std::filesystem::remove_all(Fichero::RutaFicheroPersistencia());
    util().SalvarEntrenamiento();
    EXPECT_EQ(*Guardado(), Registro());
    EXPECT_EQ(Guardado()->NivelesResultados[2].EjerciciosMal, 2);
}

TEST_F(Comprobacion, AQuestionHoldsOneMarkReplacedAtOnce) {
    Examen({{0, 40}}, {0});
    // Places wrong, right, wrong with no frame in between, so the old mark has to leave at once
    // and not at the end of a frame. The last one placed is the one that stays.
    for (int i = 0; i < 3; ++i) {
        util().RepresentarResultadoDeRespuestaX(*a.preguntas, 0, i % 2 == 0 ? *a.marcaMal : *a.marcaBien);
    }
    EXPECT_EQ(Marcas(), (std::vector<std::string>{"Marca-Mal"}));
    EXPECT_EQ(a.preguntas->Child(0).Child(0).Name(), "Text") << "the label stays child 0";
}

// The first press scores and goes to state 2, the user's own answers; later presses switch between
// 3, the solution, and 2.
TEST_F(Comprobacion, TheCheckButtonScoresOnceThenTogglesTheViews) {
    Examen(kTresPreguntas, kTresRespuestas);
    Pulsar(*a.comprobar);
    EXPECT_EQ(AAValores::estadoBotonComprobar, 2);
    EXPECT_EQ(Texto(a.textoBien), "1");
    EXPECT_EQ(Texto(a.textoMal), "2");
    EXPECT_EQ(Marcas(), (std::vector<std::string>{"Marca-Bien", "Marca-Mal", "Marca-Mal"}));
    EXPECT_EQ(Etiquetas(), (std::vector<std::string>{"P5 up", "M2 down", "3"})) << "the check rewrites no label";
    // A copy of the record after scoring, to show later that the view changes add nothing to it.
    const IntervalosEntrenamiento contado = Registro();

    Pulsar(*a.comprobar);
    EXPECT_EQ(AAValores::estadoBotonComprobar, 3);
    // The solution view names the asked intervals 3, 4 and 0 and marks them all as right,
    // including those answered wrongly.
    EXPECT_EQ(Etiquetas(), (std::vector<std::string>{"P5 up", "P5 down", "M2 up"}));
    EXPECT_EQ(Marcas(), (std::vector<std::string>{"Marca-Bien", "Marca-Bien", "Marca-Bien"}));

    Pulsar(*a.comprobar);
    EXPECT_EQ(AAValores::estadoBotonComprobar, 2);
    // Back in the own-answers view the unanswered question reads "-", not the number 3 it had
    // before: the labels are now rebuilt from the stored answers.
    EXPECT_EQ(Etiquetas(), (std::vector<std::string>{"P5 up", "M2 down", "-"}));
    EXPECT_EQ(Marcas(), (std::vector<std::string>{"Marca-Bien", "Marca-Mal", "Marca-Mal"}));

    Pulsar(*a.comprobar);
    EXPECT_EQ(AAValores::estadoBotonComprobar, 3);
    EXPECT_EQ(Registro(), contado) << "only the first press scores";
    EXPECT_EQ(Texto(a.textoMal), "2");
}

// State 7 has no branch of its own: the press must leave the state, the score and the marks
// untouched.
TEST_F(Comprobacion, AnUnknownStateDoesNothing) {
    Examen(kTresPreguntas, kTresRespuestas);
    AAValores::estadoBotonComprobar = 7;
    Pulsar(*a.comprobar);
    EXPECT_EQ(AAValores::estadoBotonComprobar, 7);
    EXPECT_EQ(Nivel(3).EjerciciosBien + Nivel(3).EjerciciosMal, 0);
    EXPECT_EQ(Marcas(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(Comprobacion, TheLayoutsFollowTheStates) {
    Examen(kTresPreguntas, kTresRespuestas);
    EXPECT_EQ(Etiqueta(*a.comprobar), "T129") << "labelled when the reset script starts";
    Pulsar(*a.comprobar);
    EXPECT_FALSE(a.bloqueRespuestas->ActiveSelf());
    EXPECT_TRUE(a.bloqueResultado->ActiveSelf());
    EXPECT_FLOAT_EQ(a.area->rect.sizeDelta.y, examen_prueba::kAltoComprobado);
    EXPECT_EQ(Texto(a.mensajeEntrenar), "T135");
    EXPECT_EQ(Etiqueta(*a.comprobar), "T130");
    EXPECT_EQ(ColorComprobar(), examen_prueba::kColorMio);
    // Once checked, the questions can no longer be tapped, so the answers are fixed.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_FALSE(plat::EventSystem::Interactable(a.preguntas->Child(k))) << "question " << k;
    }

    // Each round presses twice, solution and back, and so ends in state 2. Repeating it shows that
    // the layout does not drift with use.
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        Pulsar(*a.comprobar);
        EXPECT_EQ(Texto(a.mensajeEntrenar), "T134");
        EXPECT_EQ(Etiqueta(*a.comprobar), "T131");
        EXPECT_EQ(ColorComprobar(), examen_prueba::kColorSolucion);
        Pulsar(*a.comprobar);
        EXPECT_EQ(Texto(a.mensajeEntrenar), "T135");
        EXPECT_EQ(Etiqueta(*a.comprobar), "T130");
        EXPECT_EQ(ColorComprobar(), examen_prueba::kColorMio);
    }
    EXPECT_FALSE(a.bloqueRespuestas->ActiveSelf());
    EXPECT_TRUE(a.bloqueResultado->ActiveSelf());
    EXPECT_FLOAT_EQ(a.area->rect.sizeDelta.y, examen_prueba::kAltoComprobado);
    // Reads the button's own flag, because Interactable also depends on the control being
    // reachable.
    EXPECT_FALSE(a.preguntas->Child(0).Get<plat::Button>().interactable);
}

TEST_F(Comprobacion, ANewExamAfterACheckRestoresTheAnsweringLayout) {
    // Examen() fills in its questions directly, but the listen press further down draws from the
    // active intervals.
    Activar({0, 3});
    Examen(kTresPreguntas, kTresRespuestas);
    Pulsar(*a.comprobar);
    // The second press leaves the solution view on, so the reset has to undo state 3 and not just
    // state 2.
    Pulsar(*a.comprobar);
    Pulsar(*a.nuevo);
    EXPECT_TRUE(a.panelEscuchar->ActiveSelf());
    // Starts the new exam. The level set by Examen() still holds, so there are again three
    // questions, on fresh buttons.
    Pulsar(*a.escuchar);
    EXPECT_EQ(AAValores::estadoBotonComprobar, 1);
    EXPECT_TRUE(a.bloqueRespuestas->ActiveSelf());
    EXPECT_FALSE(a.bloqueResultado->ActiveSelf());
    EXPECT_FLOAT_EQ(a.area->rect.sizeDelta.y, examen_prueba::kAltoRespondiendo);
    EXPECT_EQ(Etiqueta(*a.comprobar), "T129");
    EXPECT_EQ(ColorComprobar(), examen_prueba::kColorRespondiendo);
    EXPECT_EQ(Marcas(), (std::vector<std::string>{"", "", ""})) << "old marks left with the old buttons";
    // Fresh buttons must accept taps again, although the checked ones were switched off.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(a.preguntas->Child(k).Get<plat::Button>().interactable);
    }
}

TEST_F(Comprobacion, ANewExamWhileAnsweringLeavesTheLayoutAlone) {
    Activar({0, 3});
    Examen(kTresPreguntas, kTresRespuestas);
    // A height that neither layout uses. Had the reset run, it would have put 300 here, so finding
    // 123 at the end shows that it was skipped: without a check there is no layout to undo.
    a.area->rect.sizeDelta.y = 123;
    Pulsar(*a.nuevo);
    Pulsar(*a.escuchar);
    EXPECT_FLOAT_EQ(a.area->rect.sizeDelta.y, 123);
}

}  // namespace
