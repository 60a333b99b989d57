#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "HistorialFixture.h"
#include "history/EstadisticasHistorial.h"

namespace historial {
namespace {

using historial_prueba::Dia;
using historial_prueba::Examen;
using historial_prueba::Minutos;

TEST(Confusiones, CountsAskedAgainstAnsweredMostFrequentFirst) {
    // I3 heard as I2 three times, I2 as I3 once (the other direction is its own pair),
    // I1 as I0 twice; right answers and unanswered questions are no confusion.
    const std::vector<ExamenRegistrado> examenes = {
        Examen(Dia(0), {{3, 2}, {3, 2}, {2, 3}, {1, 1}, {1, -1}}),
        Examen(Dia(1), {{1, 0}, {3, 2}, {1, 0}, {0, 0}}),
    };
    const std::vector<Confusion> todas = Confusiones(examenes, 10);
    ASSERT_EQ(todas.size(), 3U);
    EXPECT_EQ(todas[0].preguntado.id, "I3");
    EXPECT_EQ(todas[0].respondido.id, "I2");
    EXPECT_EQ(todas[0].veces, 3);
    EXPECT_EQ(todas[1].preguntado.indice, 1);
    EXPECT_EQ(todas[1].respondido.indice, 0);
    EXPECT_EQ(todas[1].veces, 2);
    EXPECT_EQ(todas[2].preguntado.indice, 2);
    EXPECT_EQ(todas[2].respondido.indice, 3);
    EXPECT_EQ(todas[2].veces, 1);

    const std::vector<Confusion> dos = Confusiones(examenes, 2);
    ASSERT_EQ(dos.size(), 2U);
    EXPECT_EQ(dos[1].veces, 2);
    EXPECT_TRUE(Confusiones({Examen(Dia(0), {{0, 0}, {1, -1}})}, 3).empty());
}

TEST(Confusiones, EqualCountsKeepCatalogueOrder) {
    const std::vector<Confusion> c = Confusiones({Examen(Dia(0), {{4, 0}, {1, 2}, {1, 0}})}, 3);
    ASSERT_EQ(c.size(), 3U);
    EXPECT_EQ(std::make_pair(c[0].preguntado.indice, c[0].respondido.indice), std::make_pair(1, 0));
    EXPECT_EQ(std::make_pair(c[1].preguntado.indice, c[1].respondido.indice), std::make_pair(1, 2));
    EXPECT_EQ(std::make_pair(c[2].preguntado.indice, c[2].respondido.indice), std::make_pair(4, 0));
}

struct CasoDebiles {
    const char* nombre;
    std::vector<std::pair<std::int32_t, std::int32_t>> preguntas;
    std::vector<std::int32_t> esperados;
};

class IntervalosDebilesTest : public ::testing::TestWithParam<CasoDebiles> {};

TEST_P(IntervalosDebilesTest, ChoosesTheLowestShareRight) {
    const CasoDebiles& caso = GetParam();
    EXPECT_EQ(IntervalosDebiles({Examen(Dia(0), caso.preguntas)}, 2, 6), caso.esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IntervalosDebilesTest,
    ::testing::Values(
        // 0: 0/2, 1: 1/2, 2: 2/2. Only those missed, lowest share first.
        CasoDebiles{"OnlyMissedOnes", {{0, 1}, {0, 1}, {1, 1}, {1, 0}, {2, 2}, {2, 2}}, {0, 1}},
        // One interval missed: the rest fill up to two, the most asked first.
        CasoDebiles{"AtLeastTwo", {{0, 1}, {1, 1}, {2, 2}, {2, 2}}, {0, 2}},
        // All right: still two, the most asked first.
        CasoDebiles{"AllRightStillTwo", {{0, 0}, {1, 1}, {1, 1}, {2, 2}}, {1, 0}},
        // Equal shares: more questions first (2/4 before 1/2), then catalogue order.
        CasoDebiles{"TiesByQuestionsThenCatalogue",
                    {{5, 5}, {5, 0}, {3, 3}, {3, 3}, {3, 0}, {3, 0}, {4, 0}, {2, 0}},
                    {2, 4, 3, 5}},
        // Eight missed: at most six.
        CasoDebiles{"AtMostSix", {{0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}}, {0, 1, 2, 3, 4, 5}},
        // Unanswered counts as missed.
        CasoDebiles{"UnansweredIsMissed", {{0, -1}, {1, 1}, {1, 0}, {2, 2}}, {0, 1}},
        // One interval in the whole history: nothing to choose two from.
        CasoDebiles{"TooFewIntervals", {{0, 1}, {0, 1}}, {}}),
    [](const ::testing::TestParamInfo<CasoDebiles>& caso) { return std::string(caso.param.nombre); });

class IntervalosAPracticarTest : public ::testing::TestWithParam<CasoDebiles> {};

TEST_P(IntervalosAPracticarTest, PairsEachWeakIntervalWithWhatItIsTakenFor) {
    const CasoDebiles& caso = GetParam();
    const std::vector<ExamenRegistrado> examenes = {Examen(Dia(0), caso.preguntas)};
    EXPECT_EQ(IntervalosAPracticar(AciertosPorIntervalo(examenes), Confusiones(examenes, 100), 2, 6), caso.esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IntervalosAPracticarTest,
    ::testing::Values(
        // 6 heard as 9 three times, 18 always right: 6 and 9, never 18.
        CasoDebiles{"ThePairNotARightOne", {{6, 9}, {6, 9}, {6, 9}, {18, 18}, {18, 18}, {9, 9}}, {6, 9}},
        // Only 6 asked, taken for 9: the pair is two even though 9 was never asked.
        CasoDebiles{"PartnerNeverAsked", {{6, 9}, {6, 9}}, {6, 9}},
        // 0 is taken for 2 twice and for 1 once: its partner is 2; then 1 (1/2) and its partner 0.
        CasoDebiles{"MostFrequentPartner", {{0, 2}, {0, 2}, {0, 1}, {1, 0}, {1, 1}, {2, 2}}, {0, 2, 1}},
        // Nothing missed: the two most asked, as before.
        CasoDebiles{"AllRightStillTwo", {{0, 0}, {1, 1}, {1, 1}, {2, 2}}, {1, 0}},
        // Unanswered has no partner; the rest fill up to two.
        CasoDebiles{"UnansweredHasNoPartner", {{0, -1}, {1, 1}, {1, 1}}, {0, 1}},
        // Four weak intervals with four partners: at most six.
        CasoDebiles{"AtMostSix", {{0, 10}, {1, 11}, {2, 12}, {3, 13}}, {0, 10, 1, 11, 2, 12}},
        CasoDebiles{"TooFewIntervals", {{0, 0}}, {}}),
    [](const ::testing::TestParamInfo<CasoDebiles>& caso) { return std::string(caso.param.nombre); });

TEST(AciertosRecientes, CountsOnlyTheLastQuestionsOfEachInterval) {
    // Interval 0: 25 wrong long ago, then 20 right: its last 20 are all right.
    std::vector<std::pair<std::int32_t, std::int32_t>> viejas(25, {0, 1});
    std::vector<std::pair<std::int32_t, std::int32_t>> nuevas(20, {0, 0});
    nuevas.emplace_back(1, 0);
    const std::map<std::int32_t, Acierto> r = AciertosRecientes({Examen(Dia(0), viejas), Examen(Dia(1), nuevas)}, 20);
    EXPECT_EQ(r.at(0).total, 20);
    EXPECT_EQ(r.at(0).bien, 20);
    EXPECT_EQ(r.at(1).total, 1);
    EXPECT_EQ(r.at(1).bien, 0);
}

// The catalogue's labels in its own order: m2, M2, ... P12, each rising, falling, together.
std::vector<std::string> Catalogo() {
    std::vector<std::string> ids;
    for (const char* nombre : {"m2", "M2", "m3", "M3", "P4", "A4", "P5", "m6", "M6", "m7", "M7", "P8", "m9", "M9",
                               "m10", "M10", "P11", "A11", "P12"}) {
        for (const char* sentido : {"\u2191", "\u2193", "\u2261"}) {
            ids.push_back(std::string(nombre) + " " + sentido);
        }
    }
    return ids;
}

TEST(OrdenEnsenanza, StartsWithTheStarterSetAndEndsWithTheCompounds) {
    const std::vector<std::string> ids = Catalogo();
    const std::vector<std::int32_t> orden = OrdenEnsenanza(ids);
    ASSERT_EQ(orden.size(), ids.size());
    std::vector<std::string> primeros;
    for (std::size_t i = 0; i < 13; ++i) {
        primeros.push_back(ids[static_cast<std::size_t>(orden[i])]);
    }
    EXPECT_EQ(primeros, (std::vector<std::string>{"M2 \u2191", "P5 \u2191", "P8 \u2191", "m3 \u2191", "M3 \u2191",
                                                  "P4 \u2191", "m2 \u2191", "M6 \u2191", "m6 \u2191", "m7 \u2191",
                                                  "M7 \u2191", "A4 \u2191", "M2 \u2193"}));
    EXPECT_EQ(ids[static_cast<std::size_t>(orden[24])], "M2 \u2261");
    EXPECT_EQ(ids[static_cast<std::size_t>(orden[36])], "m9 \u2191");
    EXPECT_EQ(ids[static_cast<std::size_t>(orden.back())], "P12 \u2261");
}

TEST(Sugerir, PractiseThenAddThenKeepGoing) {
    const std::vector<std::string> ids = Catalogo();
    // m3 (6) heard as M3 (9): practise both.
    std::vector<ExamenRegistrado> examenes = {Examen(Dia(0), {{6, 9}, {6, 9}, {6, 9}, {9, 9}})};
    auto sugerir = [&](const std::vector<std::int32_t>& activos) {
        return Sugerir(AciertosPorIntervalo(examenes), Confusiones(examenes, 100), AciertosRecientes(examenes, 20),
                       activos, ids);
    };
    Sugerencia s = sugerir({6, 9});
    EXPECT_EQ(s.tipo, Sugerencia::Tipo::Practicar);
    EXPECT_EQ(s.intervalos, (std::vector<std::int32_t>{6, 9}));

    // Then 20 questions each, one of them wrong: 95 % over the last 20. The next in
    // the teaching order not on is M2 (3) while only m3 and M3 are on.
    std::vector<std::pair<std::int32_t, std::int32_t>> bien;
    for (int i = 0; i < 20; ++i) {
        bien.emplace_back(6, i == 0 ? 9 : 6);
        bien.emplace_back(9, 9);
    }
    examenes.push_back(Examen(Dia(1), bien));
    s = sugerir({6, 9});
    EXPECT_EQ(s.tipo, Sugerencia::Tipo::Anadir);
    EXPECT_EQ(s.intervalos, (std::vector<std::int32_t>{3}));
    // With M2, P5 and P8 on too, m3 and M3 are next but on: P4 (12).
    s = sugerir({3, 18, 33, 6, 9});
    EXPECT_EQ(s.tipo, Sugerencia::Tipo::Practicar) << "M2, P5 and P8 have no 20 questions yet";

    // 17 of the last 20 right is under 90 %: not yet; and every all-time answer
    // right apart from those: practise.
    examenes = {Examen(Dia(0), std::vector<std::pair<std::int32_t, std::int32_t>>(17, {3, 3}))};
    examenes.push_back(Examen(Dia(1), {{3, 4}, {3, 4}, {3, 4}}));
    EXPECT_EQ(sugerir({3}).tipo, Sugerencia::Tipo::Practicar);
    // Everything right but too few questions: keep going.
    examenes = {Examen(Dia(0), {{3, 3}, {18, 18}})};
    EXPECT_EQ(sugerir({3, 18}).tipo, Sugerencia::Tipo::Seguir);
}

TEST(AciertoPorSemana, SevenDayWeeksCountedBackFromToday) {
    const std::int64_t hoy = Dia(20, 18);
    const std::vector<ExamenRegistrado> examenes = {
        Examen(Dia(20, 8), {{0, 0}, {0, 1}, {1, 1}}),  // this week: 1/2 on 0
        Examen(Dia(14, 23), {{0, 0}}),                 // six days back: still this week
        Examen(Dia(13, 0), {{0, 1}, {0, 0}}),          // seven days back: last week, 1/2
        Examen(Dia(0), {{0, 0}}),                      // twenty days back: two weeks before last
        Examen(Dia(21), {{0, 0}}),                     // tomorrow: not shown
    };
    const std::vector<Acierto> semanas = AciertoPorSemana(examenes, 0, hoy, 4);
    ASSERT_EQ(semanas.size(), 4U);
    EXPECT_EQ(semanas[3].bien, 2);
    EXPECT_EQ(semanas[3].total, 3);
    EXPECT_EQ(semanas[2].bien, 1);
    EXPECT_EQ(semanas[2].total, 2);
    EXPECT_EQ(semanas[1].bien, 1);
    EXPECT_EQ(semanas[1].total, 1);
    EXPECT_EQ(semanas[0].total, 0);
    EXPECT_EQ(AciertoPorSemana(examenes, 0, hoy, 2)[0].total, 2);
    EXPECT_EQ(AciertoPorSemana(examenes, 1, hoy, 4)[3].bien, 1);
}

TEST(ActividadPorDia, ExamsAndCappedMinutesPerCalendarDay) {
    const std::vector<ExamenRegistrado> examenes = {
        Examen(Dia(5, 23, 59), {{0, 0}}, Minutos(4)), Examen(Dia(6, 0, 1), {{0, 0}}, Minutos(3)),
        Examen(Dia(6, 12), {{0, 0}}, Minutos(2)),
        // Left open for three hours: counted as half an hour at most.
        Examen(Dia(4, 10), {{0, 0}}, Minutos(180)),
        Examen(Dia(1), {{0, 0}}, Minutos(9)),  // outside the three days shown
    };
    const std::vector<ActividadDia> dias = ActividadPorDia(examenes, Dia(6, 20), 3);
    ASSERT_EQ(dias.size(), 3U);
    EXPECT_EQ(dias[0].examenes, 1);
    EXPECT_EQ(dias[0].Minutos(), 30);
    EXPECT_EQ(dias[1].examenes, 1);
    EXPECT_EQ(dias[1].Minutos(), 4);
    EXPECT_EQ(dias[2].examenes, 2);
    EXPECT_EQ(dias[2].Minutos(), 5);
    EXPECT_EQ(dias[2].dia, FechaLocal::Dia(Dia(6)));
}

TEST(FechaLocal, EveryStoredValueIsTakenApartAndOnlyYears1To9999AreValid) {
    // The ends of the range (the sanitizer build stopped on the first before).
    EXPECT_FALSE(FechaLocal::Valida(std::numeric_limits<std::int64_t>::min()));
    EXPECT_FALSE(FechaLocal::Valida(std::numeric_limits<std::int64_t>::max()));
    EXPECT_FALSE(FechaLocal::Valida(-1));
    EXPECT_FALSE(FechaLocal::Valida(FechaLocal::kTicksHasta10000));
    EXPECT_TRUE(FechaLocal::Valida(0));
    EXPECT_TRUE(FechaLocal::Valida(FechaLocal::kTicksHasta10000 - 1));
    EXPECT_EQ(FechaLocal::DeTicks(FechaLocal::kTicksHasta10000 - 1).Texto(), "9999-12-31 23:59:59");
    const FechaLocal menor = FechaLocal::DeTicks(std::numeric_limits<std::int64_t>::min());
    EXPECT_GE(menor.hora, 0);
    EXPECT_LT(menor.hora, 24);
    const FechaLocal mayor = FechaLocal::DeTicks(std::numeric_limits<std::int64_t>::max());
    EXPECT_GE(mayor.segundo, 0);
}

TEST(FechaLocal, TakesTicksApartAsTheLocalClockMakesThem) {
    EXPECT_EQ(FechaLocal::DeTicks(Dia(0, 9, 15)).Texto(), "2026-03-02 09:15:00");
    EXPECT_EQ(FechaLocal::DeTicks(Dia(-2, 23, 59)).Texto(), "2026-02-28 23:59:00");
    EXPECT_EQ(FechaLocal::DeTicks(0).Texto(), "0001-01-01 00:00:00");
    // 2028 is a leap year.
    EXPECT_EQ(FechaLocal::DeTicks(Dia(729)).Texto(), "2028-02-29 09:00:00");
}

}  // namespace
}  // namespace historial
