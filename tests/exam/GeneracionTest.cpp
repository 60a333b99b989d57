// Exam generation: active intervals, the question sequence, first notes, note positions.
#include <map>
#include <set>

#include "exam/AAUtilExamen.h"
#include "exam/ExamenFixture.h"
#include "platform/Random.h"
#include "support/TestApp.h"

namespace {

using examen_prueba::Activar;
using testing_support::TestApp;

// Shared fixture for the generation tests. They set the static lists and the level in AAValores,
// call the generator through util(), and read the result back from the same lists. rng() is the
// shared generator that the exam draws from, so seeding it before a call makes the draws
// repeatable. The app's root node holds the bank of note players for the tests that look up
// positions.
struct Generacion : examen_prueba::EstadoLimpio {
    TestApp app{std::make_unique<plat::UiNode>("root"), "generacion"};
    plat::Random& rng() { return plat::Svc().Rng(); }
};

TEST_F(Generacion, ActiveIndicesAreRebuiltInAscendingOrder) {
    // The leftover nines show that the list is replaced, not appended to: after asking for 4, 1
    // and 5 it holds exactly 1, 4, 5.
    AAValores::indicesIntervalosActivos = {9, 9, 9};
    Activar({4, 1, 5});
    EXPECT_EQ(AAValores::indicesIntervalosActivos, (std::vector<std::int32_t>{1, 4, 5}));
    Activar({});
    EXPECT_TRUE(AAValores::indicesIntervalosActivos.empty());
}

// One case for the first-note draw: an order, a distance in semitones, and the lowest and highest
// first note allowed, both ends included.
struct Rango {
    const char* orden;
    std::int32_t distancia;
    std::int32_t desde;
    std::int32_t hasta;
};

class PrimeraNota : public Generacion, public ::testing::WithParamInterface<Rango> {};

// The widest case has 60 possible notes (36 to 95), so 4000 draws leave practically no chance of
// missing one, and the fixed seed gives the same draws on each run.
TEST_P(PrimeraNota, EveryDrawIsInRangeAndTheWholeRangeIsReached) {
    const Rango r = GetParam();
    rng().Seed(20240611);
    std::set<std::int32_t> vistas;
    for (int i = 0; i < 4000; ++i) {
        const std::int32_t primera = util().DevolverPrimerNotaMidi(r.distancia, r.orden);
        ASSERT_GE(primera, r.desde);
        ASSERT_LE(primera, r.hasta);
        vistas.insert(primera);
    }
    // With all draws inside the bounds, a set as large as the range means that no value was left
    // out.
    EXPECT_EQ(vistas.size(), static_cast<std::size_t>(r.hasta - r.desde + 1));
}

// Both notes must lie in 36 to 96. Upward and harmonic intervals cap the first note at 96 minus
// the distance (12 gives 84), while downward ones raise the floor to 36 plus the distance (19
// gives 55). A distance of 60 leaves a single choice.
INSTANTIATE_TEST_SUITE_P(PorOrdenYDistancia, PrimeraNota,
                         ::testing::Values(Rango{"Ascendente", 1, 36, 95}, Rango{"Ascendente", 12, 36, 84},
                                           Rango{"Ascendente", 24, 36, 72}, Rango{"Ascendente", 60, 36, 36},
                                           Rango{"Descendente", 1, 37, 96}, Rango{"Descendente", 12, 48, 96},
                                           Rango{"Descendente", 19, 55, 96}, Rango{"Descendente", 60, 96, 96},
                                           Rango{"Armonico", 5, 36, 91}, Rango{"Armonico", 24, 36, 72},
                                           // Any other spelling counts as downward.
                                           Rango{"armonico", 12, 48, 96}, Rango{"", 7, 43, 96}));

TEST_F(Generacion, AnIntervalWiderThanTheRangeIsAnErrorNotAHang) {
    // The range spans 60 semitones, so no first note can fit 61, and redrawing until one fits
    // would never end.
    EXPECT_THROW((void)util().DevolverPrimerNotaMidi(61, "Ascendente"), std::out_of_range);
    EXPECT_THROW((void)util().DevolverPrimerNotaMidi(-61, "Descendente"), std::out_of_range);
    // 60 is the widest interval that fits, and only from 36, since 36 + 60 = 96. The result needs
    // no seed.
    EXPECT_EQ(util().DevolverPrimerNotaMidi(60, "Armonico"), 36);
}

TEST_F(Generacion, ActiveIntervalsAreAskedWithEqualWeight) {
    // Sizes and directions with very different rejection rates in the first-note draw.
    Activar({0, 4, 5});
    AAValores::nivelActual = 40;
    rng().Seed(99);
    std::map<std::int32_t, int> veces;
    for (int examen = 0; examen < 150; ++examen) {
        // 150 exams of 40 questions make 6000 draws, so each of the three intervals is expected
        // 2000 times. The standard deviation is about 37, which leaves the tolerance of 200 far
        // outside ordinary scatter.
        util().CrearNuevaSecuenciaExamenDeIntervalosEntrenamiento();
        for (const IntervaloExamen& p : AAValores::intervalosExamen) {
            ++veces[p.IndiceIntervaloActivo];
        }
    }
    ASSERT_EQ(veces.size(), 3U);
    for (const auto& [indice, n] : veces) {
        EXPECT_NEAR(n, 2000, 200) << "interval " << indice;
    }
}

TEST_F(Generacion, DrawsComeOneForTheIntervalThenTheFirstNote) {
    Activar({1, 3, 5});
    AAValores::nivelActual = 12;
    rng().Seed(5);
    util().CrearNuevaSecuenciaExamenDeIntervalosEntrenamiento();

    // A second generator with the same seed repeats the draws by hand. One draw more or less per
    // question in the generator would shift the questions after it, so this fixes the order of
    // draws as well as the results.
    plat::Random espejo;
    espejo.Seed(5);
    const auto& catalogo = examen_prueba::CatalogoCorto();
    ASSERT_EQ(AAValores::intervalosExamen.size(), 12U);
    for (const IntervaloExamen& p : AAValores::intervalosExamen) {
        // The upper bound of Range is exclusive: 0 to 3 yields 0, 1 or 2, a position in the list
        // of three active indices and not the interval index itself.
        const std::int32_t indice = AAValores::indicesIntervalosActivos[static_cast<std::size_t>(espejo.Range(0, 3))];
        const auto& e = catalogo[static_cast<std::size_t>(indice)];
        // A chord counts as upward here: its first note is the lower one.
        const bool arriba = std::string(e.orden) != "Descendente";
        std::int32_t primera = 0;
        // Rejected notes use up draws too, so the loop has to reject exactly what the generator
        // rejects. For a major second up, 95 is drawn again because 95 + 2 passes 96.
        do {
            primera = espejo.Range(36, 97);
        } while (arriba ? primera + e.distancia > 96 : primera - e.distancia < 36);
        EXPECT_EQ(p.IndiceIntervaloActivo, indice);
        EXPECT_EQ(p.MidiPrimerNota, primera);
    }
}

class Longitud : public Generacion, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(Longitud, AnExamHasOneQuestionAndOneOpenAnswerPerLevel) {
    plat::UiNode& notas = examen_prueba::CrearNotas(app.Root());
    Activar({0, 2});
    // Leftovers of an earlier exam go into all three lists, so the sizes below also prove that
    // none of them survives.
    AAValores::intervalosExamen = {IntervaloExamen{9, 9}};
    AAValores::intervalosRespuesta = {IntervaloRespuesta{3, true}};
    AAValores::posicionesNotasAReproducir = {1, 2, 3};
    AAValores::nivelActual = GetParam();
    util().CrearNuevaSecuenciaExamenDeIntervalosEntrenamiento();
    // Positions are worked out from the questions, so this call has to follow the generation.
    util().ObtenerPosicionesDeNotasAReproducir(notas);

    // A level of -1 gives no questions, the same as 0, so the expected count is clamped before the
    // cast to an unsigned type.
    const auto n = static_cast<std::size_t>(std::max(0, GetParam()));
    EXPECT_EQ(AAValores::intervalosExamen.size(), n);
    EXPECT_EQ(AAValores::intervalosRespuesta.size(), n);
    EXPECT_EQ(AAValores::posicionesNotasAReproducir.size(), 2 * n);
    for (const IntervaloRespuesta& r : AAValores::intervalosRespuesta) {
        // An index of -1 marks a question that has no answer yet.
        EXPECT_EQ(r, (IntervaloRespuesta{-1, false}));
    }
    EXPECT_TRUE(AAValores::iniciadoNuevoEntrenamiento);
}

INSTANTIATE_TEST_SUITE_P(Niveles, Longitud, ::testing::Values(1, 40, 0, -1));

TEST_F(Generacion, NoActiveIntervalGivesAnExamWithoutQuestions) {
    Activar({});
    AAValores::nivelActual = 5;
    // The level asks for five questions but there is nothing to draw from; the lists end up empty
    // and the new-exam flag is still set.
    EXPECT_NO_THROW(util().CrearNuevaSecuenciaExamenDeIntervalosEntrenamiento());
    EXPECT_TRUE(AAValores::intervalosExamen.empty());
    EXPECT_TRUE(AAValores::intervalosRespuesta.empty());
    EXPECT_TRUE(AAValores::iniciadoNuevoEntrenamiento);
}

TEST_F(Generacion, NotePositionsAreFoundByNameOnAShuffledBank) {
    plat::UiNode& notas = examen_prueba::CrearNotas(app.Root(), true);
    // P5 down from 60, P8 chord from 40, M2 up from 94.
    AAValores::intervalosExamen = {{4, 60}, {5, 40}, {0, 94}};
    util().ObtenerPosicionesDeNotasAReproducir(notas);
    std::vector<std::string> nombres;
    nombres.reserve(AAValores::posicionesNotasAReproducir.size());
    for (const std::int32_t pos : AAValores::posicionesNotasAReproducir) {
        nombres.push_back(notas.Child(static_cast<std::size_t>(pos)).Name());
    }
    // Each question gives two positions, first note then second: 60 and 60 - 7, 40 and 40 + 12, 94
    // and 94 + 2.
    EXPECT_EQ(nombres, (std::vector<std::string>{"60", "53", "40", "52", "94", "96"}));
    // In an ordered bank note 60 would be child 24, and arithmetic on the pitch would pass the
    // test without any lookup by name.
    EXPECT_NE(AAValores::posicionesNotasAReproducir[0], 60 - 36) << "the bank was not shuffled";
}

TEST_F(Generacion, AMissingNotePlayerIsAnError) {
    plat::UiNode& notas = examen_prueba::CrearNotas(app.Root());
    notas.FindChild("96")->Destroy();
    // A major second up from 94 ends on 96, the player just removed.
    AAValores::intervalosExamen = {{0, 94}};
    EXPECT_THROW(util().ObtenerPosicionesDeNotasAReproducir(notas), plat::MissingError);
}

}  // namespace
