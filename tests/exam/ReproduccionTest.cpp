// Note playback: the exam sequence on the simulated clock, stops, and the preview.
#include "exam/ArbolExamen.h"
#include "exam/GestionarRutinasPanelPersonalizar.h"
#include "exam/ReproducirIntervalo_UI.h"

namespace {

// Note starts as (milliseconds after the start, clip): the clock runs in whole frames.
using Ms = std::vector<std::pair<long, std::string>>;

// Rounding to whole milliseconds removes the floating-point noise of summed frame times, so a
// timeline can be compared for exact equality.
Ms EnMs(const std::vector<std::pair<double, std::string>>& notas) {
    Ms out;
    for (const auto& [t, clip] : notas) {
        out.emplace_back(std::lround(t * 1000), clip);
    }
    return out;
}

// Fixture for playback on the simulated clock. A test calls Examen to fill the lists, Empezar to
// start, Hasta to run frames up to a moment, and then compares the notes recorded since the start.
// Nothing advances by itself: a note due later is heard only once Hasta has run past its time.
struct Secuencia : examen_prueba::ExamenEnPantalla {
    // Questions by hand, with their note positions as the generator would find them.
    void Examen(const std::vector<IntervaloExamen>& preguntas) {
        AAValores::intervalosExamen = preguntas;
        AAValores::intervalosRespuesta.assign(preguntas.size(), IntervaloRespuesta{-1, false});
        // Cleared so that a second exam within one test holds only its own positions.
        AAValores::posicionesNotasAReproducir.clear();
        util().ObtenerPosicionesDeNotasAReproducir(*a.notas);
    }
    // The time is read before the call because the first note belongs to the same instant and must
    // come out as 0 ms.
    double Empezar() {
        const double t0 = plat::Time::Now();
        Gestor().ReproducirSecuenciaIntervalosExamen();
        return t0;
    }
    // Runs frames until the clock reaches t (an absolute time of the app).
    void Hasta(double t) {
        // The small tolerance absorbs rounding in the summed frame times; without it a clock a
        // hair short of t would run one frame too many.
        while (plat::Time::Now() + 1e-9 < t) {
            app->Frames(1);
        }
    }
    std::string Contador() const { return Texto(a.contador); }
};

TEST_F(Secuencia, ThreeMelodicQuestionsFollowTheTimeline) {
    Examen({{0, 60}, {4, 70}, {3, 40}});  // M2 up, P5 down, P5 up
    // A melodic question takes 3 seconds: 1 between its notes and 2 of pause after the second. The
    // questions therefore start at 0, 3 and 6, and the end caption comes at 9.
    const double t0 = Empezar();
    EXPECT_TRUE(a.responder->ActiveSelf()) << "the respond button shows as playing begins";
    EXPECT_EQ(Contador(), "T127 1");
    // Checking one frame early and then on the mark pins the change of the counter to a single
    // frame.
    Hasta(t0 + 3.0 - 1.0 / 60);
    EXPECT_EQ(Contador(), "T127 1");
    Hasta(t0 + 3.0);
    EXPECT_EQ(Contador(), "T127 2");
    Hasta(t0 + 6.0);
    EXPECT_EQ(Contador(), "T127 3");
    Hasta(t0 + 9.0 - 1.0 / 60);
    EXPECT_EQ(Contador(), "T127 3");
    Hasta(t0 + 9.0);
    EXPECT_EQ(Contador(), "T128");
    EXPECT_EQ(EnMs(Notas(t0)), (Ms{{0, "60"}, {1000, "62"}, {3000, "70"}, {4000, "63"}, {6000, "40"}, {7000, "47"}}));
    // The routine has to end by itself after the last pause.
    EXPECT_EQ(Gestor().RunningRoutines(), 0U);
}

TEST_F(Secuencia, AHarmonicQuestionSoundsItsNotesTogetherAndKeepsTheGrid) {
    Examen({{5, 48}, {0, 50}});  // P8 chord, then M2 up
    const double t0 = Empezar();
    Hasta(t0 + 6);
    // A chord has no gap between notes, so only the 2-second pause follows and the next question
    // starts at 2000, not 3000.
    EXPECT_EQ(EnMs(Notas(t0)), (Ms{{0, "48"}, {0, "60"}, {2000, "50"}, {3000, "52"}}));
}

TEST_F(Secuencia, TempoFiveHalvesTheGapButNotThePause) {
    AAValores::miIntervalosEntrenamiento->Tiempo = 5;
    Examen({{0, 60}, {0, 62}});  // the same note ends one question and starts the next
    const double t0 = Empezar();
    // A tempo of 5 gives a gap of half a second. The pause stays at 2 seconds, so the second
    // question starts at 0.5 + 2 = 2.5.
    EXPECT_FLOAT_EQ(Gestor().tiempoEntreNotas, 0.5F);
    Hasta(t0 + 6);
    EXPECT_EQ(EnMs(Notas(t0)), (Ms{{0, "60"}, {500, "62"}, {2500, "62"}, {3000, "64"}}));
}

TEST_F(Secuencia, ATempoOfZeroOrLessStillPlaysMelodicNotesOneAfterTheOther) {
    // Both values end up at the shortest gap of 0.1 seconds: 62 sounds at 100 and the chord at 100
    // + 2000. Running to 5 seconds lets the first pass finish, at about 4.1, before the second one
    // starts.
    for (const std::int32_t tiempo : {0, -3}) {
        AAValores::miIntervalosEntrenamiento->Tiempo = tiempo;
        Examen({{0, 60}, {5, 48}});  // M2 up, then P8 chord
        const double t0 = Empezar();
        Hasta(t0 + 5);
        EXPECT_EQ(EnMs(Notas(t0)), (Ms{{0, "60"}, {100, "62"}, {2100, "48"}, {2100, "60"}})) << tiempo;
    }
}

TEST_F(Secuencia, AnEmptyExamShowsTheEndAtOnce) {
    Examen({});
    Empezar();
    EXPECT_TRUE(a.responder->ActiveSelf());
    // No frame has run since the start, so the end caption must be set within the call itself.
    EXPECT_EQ(Contador(), "T128");
    EXPECT_TRUE(Notas().empty());
}

TEST_F(Secuencia, StoppingEndsTheSequenceButKeepsTheCounter) {
    Examen({{0, 60}, {3, 40}, {3, 50}});
    const double t0 = Empezar();
    // At 3.5 seconds the second question has sounded its first note, and its second is due at 4.
    // Stopping here leaves three notes in all and the counter on question 2.
    Hasta(t0 + 3.5);
    Gestor().DetenerRutinas();
    Hasta(t0 + 12);
    EXPECT_EQ(Contador(), "T127 2");
    EXPECT_EQ(Notas(t0).size(), 3U);
    EXPECT_TRUE(app->Audio().Events().back().kind == "play") << "notes already sounding are not silenced";
}

TEST_F(Secuencia, StopNoteStopsOnlyASoundingPlayer) {
    // The argument is a position in the bank, not a pitch: the bank starts at 36, so 24 is note
    // 60.
    util().ReproducirNota(24, *a.notas);
    util().DetenerNota(24, *a.notas);
    // This player is already silent, so the call adds no event and the total stays at two.
    util().DetenerNota(24, *a.notas);
    const auto& e = app->Audio().Events();
    ASSERT_EQ(e.size(), 2U);
    EXPECT_EQ(e[1].kind, "stop");
    EXPECT_EQ(e[1].clip, "60");
    // Notes 36 to 96 fill positions 0 to 60, so 61 is the first one past the end.
    EXPECT_THROW(util().ReproducirNota(61, *a.notas), plat::MissingError);
    EXPECT_THROW(util().ReproducirNota(-1, *a.notas), plat::MissingError);
}

// The custom panel's preview: a play button inside a cell named by the interval index.
struct Previa : Secuencia {
    void SetUp() override {
        // The base set-up comes first because it creates the app and the note bank used below.
        Secuencia::SetUp();
        plat::UiNode& panel = app->Root().AddChild("Panel-Personalizar");
        plat::UiNode& gestor = panel.AddChild("Rutinas-Personalizar");
        gestor.AddScript<GestionarRutinasPanelPersonalizar>().notas = a.notas;
        // The cells are added out of order, after the routines node, so no cell's position among
        // the children equals its interval index; only its name gives the right one.
        for (const char* celda : {"4", "5", "0"}) {
            plat::UiNode& b = examen_prueba::CrearBoton(panel.AddChild(celda), "Button-Reproducir");
            b.AddScript<ReproducirIntervalo_UI>().objetoRutinasPP = &gestor;
        }
        app->Frames(1);
    }
    // The play button in the cell named by that interval index.
    plat::UiNode& Boton(const char* celda) const {
        return app->Root().FindChild("Panel-Personalizar")->FindChild(celda)->Child(0);
    }
};

TEST_F(Previa, ADescendingFifthPlaysFromTheCentralNoteDown) {
    EXPECT_EQ(Boton("4").GetScript<ReproducirIntervalo_UI>().indiceIntervalo, 4);
    const double t0 = plat::Time::Now();
    Pulsar(Boton("4"));
    Hasta(t0 + 3);
    // The fifth down ends on the central note 60, so it has to start at 67.
    EXPECT_EQ(EnMs(Notas(t0)), (Ms{{0, "67"}, {1000, "60"}}));
}

TEST_F(Previa, AHarmonicPreviewPlaysBothNotesAtOnce) {
    const double t0 = plat::Time::Now();
    Pulsar(Boton("5"));
    Hasta(t0 + 2);
    EXPECT_EQ(EnMs(Notas(t0)), (Ms{{0, "60"}, {0, "72"}}));
}

TEST_F(Previa, ASecondClickCutsTheFirstPreviewShort) {
    const double t0 = plat::Time::Now();
    Pulsar(Boton("4"));
    // Half a second is before the first preview's second note, due at 1000. That note must be
    // missing, and the new preview counts its gap from the second tap: 500, then 1500.
    Hasta(t0 + 0.5);
    Pulsar(Boton("0"));
    Hasta(t0 + 4);
    EXPECT_EQ(EnMs(Notas(t0)), (Ms{{0, "67"}, {500, "60"}, {1500, "62"}}));
}

TEST_F(Previa, AnUnknownOrderHasNothingToPlay) {
    (*AAValores::intervalosColeccion->Intervalos)[0].Orden = "ascendente";
    // The order is matched by exact spelling here, so the lower-case word plays nothing at all,
    // whereas the first-note draw treats an unknown order as downward.
    Pulsar(Boton("0"));
    app->Frames(120);
    EXPECT_TRUE(Notas().empty());
}

}  // namespace
