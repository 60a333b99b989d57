// The play controls over the checked question tiles: what each one sounds.
#include "core/Textos.h"
#include "exam/ArbolExamen.h"
#include "exam/ReproducirPreguntasComprobadas_UI.h"

namespace {

using estado_comprobar::kMisRespuestas;
using estado_comprobar::kRespondiendo;
using estado_comprobar::kSolucion;

using Sonidos = std::vector<std::pair<double, std::string>>;

// Text i of the test language.
std::string T(int i) {
    return "T" + std::to_string(i);
}

struct Repaso : examen_prueba::ExamenEnPantalla {
    plat::UiNode* capa = nullptr;
    plat::UiNode* leyenda = nullptr;

    void SetUp() override {
        ExamenEnPantalla::SetUp();
        plat::UiNode& plantilla = examen_prueba::CrearBoton(*a.plantillaPregunta->Parent(), "Button-Reproducir");
        leyenda = &examen_prueba::CrearTexto(*a.bloqueResultado, "Texto-Comparacion");
        capa = &a.preguntas->Parent()->AddChild("Capa-ReproducirPreguntas");
        capa->Add<plat::GridLayout>();
        a.preguntas->Add<plat::GridLayout>();
        auto& repaso = capa->AddScript<ReproducirPreguntasComprobadas_UI>();
        repaso.preguntas = a.preguntas;
        repaso.botonReproducir = &plantilla;
        repaso.notas = a.notas;
        repaso.leyenda = leyenda;
        repaso.objetoRutinasPE = a.rutinas;
        a.panelEscuchar->SetActive(false);
        a.panelEntrenar->SetActive(true);
        a.bloqueResultado->SetActive(true);
    }
    // A checked exam of (asked, first note, answered), shown in the given view.
    void Comprobado(const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>& preguntas,
                    std::int32_t vista = kMisRespuestas) {
        AAValores::intervalosExamen.clear();
        AAValores::intervalosRespuesta.clear();
        for (const auto& [preguntado, primera, respondido] : preguntas) {
            AAValores::intervalosExamen.push_back({preguntado, primera});
            AAValores::intervalosRespuesta.push_back({respondido, respondido == preguntado});
        }
        AAValores::posicionesNotasAReproducir.clear();
        util().ObtenerPosicionesDeNotasAReproducir(*a.notas);
        AAValores::nivelActual = static_cast<std::int32_t>(preguntas.size());
        util().CargarElementosButtonIntervalo_UI(*a.plantillaPregunta, *a.preguntas, AAValores::nivelActual);
        AAValores::estadoBotonComprobar = vista;
        app->Frames(1);
    }
    // Taps control q and lets it sound out; the notes it played, from the tap on.
    Sonidos Oir(std::size_t q) {
        const double t0 = plat::Time::Now();
        Pulsar(capa->Child(q));
        app->Seconds(5);
        return Notas(t0);
    }
    std::string Leyenda() const { return Texto(leyenda); }
};

// The frame clock puts a note on the first frame at or after its time.
Sonidos Redondeadas(const Sonidos& notas) {
    Sonidos out;
    for (const auto& [t, clip] : notas) {
        out.emplace_back(std::round(t * 10) / 10, clip);
    }
    return out;
}

TEST_F(Repaso, ControlsComeWithTheCheckAndGoWithTheNextExam) {
    Comprobado({{0, 60, 0}, {3, 50, 3}}, kRespondiendo);
    EXPECT_EQ(capa->ChildCount(), 0U) << "no control while answering";
    AAValores::estadoBotonComprobar = kMisRespuestas;
    app->Frames(1);
    ASSERT_EQ(capa->ChildCount(), 2U);
    EXPECT_EQ(capa->Child(1).Name(), "Reproducir-2");
    EXPECT_TRUE(capa->Child(0).ActiveInHierarchy());
    AAValores::estadoBotonComprobar = kRespondiendo;
    app->Frames(1);
    EXPECT_EQ(capa->ChildCount(), 0U);
    EXPECT_EQ(Leyenda(), "");
}

TEST_F(Repaso, ARightAnswerPlaysTheQuestionAsAskedWithTheExamsGap) {
    Gestor().tiempoEntreNotas = 0.5F;  // the exam was heard with tempo 5
    Comprobado({{4, 70, 4}});          // P5 down from 70
    EXPECT_EQ(Redondeadas(Oir(0)), (Sonidos{{0, "70"}, {0.5, "63"}}));
    EXPECT_EQ(Leyenda(), T(texto::kLeyendaPreguntado) + " P5 down");
}

TEST_F(Repaso, ATempoOfZeroStillPlaysAMelodicQuestionNoteAfterNote) {
    // As the exam sounded it: at the shortest gap, never as a chord.
    Gestor().tiempoEntreNotas = 0;
    Comprobado({{4, 70, 4}});
    EXPECT_EQ(Redondeadas(Oir(0)), (Sonidos{{0, "70"}, {0.1, "63"}}));
}

TEST_F(Repaso, AWrongAnswerPlaysTheChosenIntervalFromTheSameNoteThenTheAskedOne) {
    // Asked M2 up from 60, answered P5 down: 60 then 53, a pause, then 60 and 62.
    Comprobado({{0, 60, 4}});
    const double t0 = plat::Time::Now();
    Pulsar(capa->Child(0));
    EXPECT_EQ(Leyenda(), T(texto::kLeyendaTuRespuesta) + " P5 down");
    app->Seconds(1.0 + ReproducirPreguntasComprobadas_UI::kPausaComparacion + 0.05);
    EXPECT_EQ(Leyenda(), T(texto::kLeyendaPreguntado) + " M2 up");
    app->Seconds(2);
    EXPECT_EQ(Redondeadas(Notas(t0)), (Sonidos{{0, "60"}, {1, "53"}, {2.5, "60"}, {3.5, "62"}}));
}

TEST_F(Repaso, AChosenIntervalPastTheTopOfTheRangeMovesDownAnOctave) {
    // Asked M2 up from 90, answered P5 up: 90 and 97 lie outside, so 78 and 85.
    Comprobado({{0, 90, 3}});
    EXPECT_EQ(Redondeadas(Oir(0)), (Sonidos{{0, "78"}, {1, "85"}, {2.5, "90"}, {3.5, "92"}}));
}

TEST_F(Repaso, AHarmonicIntervalSoundsItsNotesTogether) {
    // Asked P5 up from 40, answered the M2 chord: 40 and 42 at once, then 40 and 47.
    Comprobado({{3, 40, 2}});
    EXPECT_EQ(Redondeadas(Oir(0)), (Sonidos{{0, "40"}, {0, "42"}, {1.5, "40"}, {2.5, "47"}}));
}

TEST_F(Repaso, UnansweredAndSolutionViewPlayOnlyTheQuestion) {
    Comprobado({{3, 40, -1}, {0, 60, 4}}, kSolucion);
    EXPECT_EQ(Redondeadas(Oir(0)), (Sonidos{{0, "40"}, {1, "47"}}));
    EXPECT_EQ(Redondeadas(Oir(1)), (Sonidos{{0, "60"}, {1, "62"}})) << "the solution view compares nothing";
    AAValores::estadoBotonComprobar = kMisRespuestas;
    EXPECT_EQ(Redondeadas(Oir(0)), (Sonidos{{0, "40"}, {1, "47"}})) << "no answer to compare";
}

TEST_F(Repaso, ANewTapStopsTheReplayThatIsPlaying) {
    Comprobado({{0, 60, 4}, {3, 40, 3}});
    const double t0 = plat::Time::Now();
    Pulsar(capa->Child(0));
    app->Seconds(0.5);
    Pulsar(capa->Child(1));
    app->Seconds(5);
    const Sonidos notas = Redondeadas(Notas(t0));
    EXPECT_EQ(notas, (Sonidos{{0, "60"}, {0.5, "40"}, {1.5, "47"}}));
}

// A new exam takes the caption and the replay of the checked one with it, even
// when the answer panel never shows in between (checked as soon as it is shown).
TEST_F(Repaso, ANewExamClearsTheCaptionAndEndsTheReplayOfTheLastOne) {
    Comprobado({{0, 60, 4}});
    Pulsar(capa->Child(0));
    ASSERT_EQ(Leyenda(), T(texto::kLeyendaTuRespuesta) + " P5 down");
    a.panelEntrenar->SetActive(false);
    AAValores::indicesIntervalosActivos = {0, 3};
    util().CrearNuevaSecuenciaExamenDeIntervalosEntrenamiento();
    a.panelEntrenar->SetActive(true);
    Comprobado({{3, 40, 3}});
    EXPECT_EQ(Leyenda(), "");
    const double t0 = plat::Time::Now();
    app->Seconds(5);
    EXPECT_EQ(Notas(t0), Sonidos{}) << "the old comparison played on";
    EXPECT_EQ(Leyenda(), "");
}

}  // namespace
