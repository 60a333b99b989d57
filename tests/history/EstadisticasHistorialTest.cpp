#include <gtest/gtest.h>

#include <limits>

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
