#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "drill/SorteoPractica.h"

namespace practica {
namespace {

// Pulls large enough to read in the sums below, with no other term.
constexpr SorteoPractica::Parametros kFuertes{1.0, 6.0, 3.0, 4.0, 0.0, 0.0};

// How often each interval comes up over many evenly spread draws.
std::map<std::int32_t, int> Veces(const SorteoPractica& sorteo, int n) {
    std::map<std::int32_t, int> veces;
    for (int k = 0; k < n; ++k) {
        ++veces[sorteo.Elegir((k + 0.5) / n)];
    }
    return veces;
}

TEST(SorteoPractica, WithoutMissesEveryIntervalIsAsLikely) {
    const SorteoPractica sorteo({3, 18, 33});
    EXPECT_EQ(sorteo.Pesos(), (std::vector<double>{1, 1, 1}));
    const std::map<std::int32_t, int> veces = Veces(sorteo, 300);
    EXPECT_EQ(veces.at(3), 100);
    EXPECT_EQ(veces.at(18), 100);
    EXPECT_EQ(veces.at(33), 100);
}

TEST(SorteoPractica, AMissPullsFromTheNextQuestionButOneAndFadesWithQuestions) {
    SorteoPractica sorteo({6, 9, 12}, kFuertes);
    sorteo.Anotar(6, 9);  // m3 heard as M3
    // The very next question: the right one was just played again, no extra pull.
    EXPECT_EQ(sorteo.Pesos(), (std::vector<double>{1, 1, 1}));
    sorteo.Anotar(12, 12);
    const std::vector<double> cerca = sorteo.Pesos();
    // m3 carries its miss and the confusion, M3 the confusion, P4 nothing.
    EXPECT_DOUBLE_EQ(cerca[0], 1 + 6 + 3);
    EXPECT_DOUBLE_EQ(cerca[1], 1 + 3);
    EXPECT_DOUBLE_EQ(cerca[2], 1);
    for (int k = 0; k < 8; ++k) {
        sorteo.Anotar(12, 12);
    }
    const std::vector<double> lejos = sorteo.Pesos();
    EXPECT_LT(lejos[0], cerca[0]);
    EXPECT_LT(lejos[1], cerca[1]);
    EXPECT_GT(lejos[0], lejos[1]);
    EXPECT_GT(lejos[1], lejos[2]);
    // Counted in questions: the share of m3 in the draws follows the weights.
    EXPECT_GT(Veces(sorteo, 1000).at(6), Veces(sorteo, 1000).at(12));
}

TEST(SorteoPractica, AConfusionWithAnIntervalOutsideTheSetWeighsOnlyTheAskedOne) {
    SorteoPractica sorteo({6, 12}, kFuertes);
    sorteo.Anotar(6, 9);
    sorteo.Anotar(12, -1);  // unanswered: a miss, no confusion
    sorteo.Anotar(12, 12);
    const std::vector<double> pesos = sorteo.Pesos();
    EXPECT_DOUBLE_EQ(pesos[0], 1 + (6 + 3) * 4.0 / (4 + 1));
    EXPECT_DOUBLE_EQ(pesos[1], 1 + 6);
}

TEST(SorteoPractica, TheHistorySeedsMissesFromBeforeTheSession) {
    SorteoPractica sorteo({6, 9, 12}, kFuertes);
    sorteo.Sembrar(6, 9, 2);
    sorteo.Sembrar(6, 9, 8);  // an older one of the same pair does not weaken it
    const std::vector<double> pesos = sorteo.Pesos();
    EXPECT_DOUBLE_EQ(pesos[0], 1 + (6 + 3) * 4.0 / (4 + 1));
    EXPECT_DOUBLE_EQ(pesos[1], 1 + 3 * 4.0 / (4 + 1));
    EXPECT_DOUBLE_EQ(pesos[2], 1);
    EXPECT_EQ(sorteo.Preguntas(), 0);
}

TEST(SorteoPractica, ChoosesAlongTheWeightsAndNeedsAnInterval) {
    SorteoPractica sorteo({1, 2}, kFuertes);
    sorteo.Anotar(1, 2);
    sorteo.Anotar(2, 2);
    // Weights 10 and 4: the first 10/14 of the line is interval 1.
    EXPECT_EQ(sorteo.Elegir(0.0), 1);
    EXPECT_EQ(sorteo.Elegir(0.7), 1);
    EXPECT_EQ(sorteo.Elegir(0.72), 2);
    EXPECT_EQ(sorteo.Elegir(1.0), 2);
    EXPECT_THROW(SorteoPractica({}), std::invalid_argument);
}

TEST(SorteoPractica, TheDefaultPullsStayMild) {
    SorteoPractica sorteo({6, 9});
    sorteo.Anotar(6, 9);
    sorteo.Anotar(9, 9);
    // A miss and its confusion at most double and a half the base weight; M3, just
    // asked, weighs half of its 1.5 (one of a set of two).
    EXPECT_EQ(sorteo.Pesos(), (std::vector<double>{2.5, 0.75}));
}

// Interleaved: an interval just asked weighs least and comes back to its full
// weight once the set's size of questions has gone by; never out of the draw.
TEST(SorteoPractica, AnIntervalJustAskedWeighsLessUntilTheSetHasGoneBy) {
    SorteoPractica sorteo({3, 18, 33});
    sorteo.Anotar(3, 3);
    EXPECT_EQ(sorteo.Pesos(), (std::vector<double>{1.0 / 3, 1, 1}));
    sorteo.Anotar(18, 18);
    EXPECT_EQ(sorteo.Pesos(), (std::vector<double>{2.0 / 3, 1.0 / 3, 1}));
    sorteo.Anotar(33, 33);
    sorteo.Anotar(33, 33);
    EXPECT_EQ(sorteo.Pesos(), (std::vector<double>{1, 1, 1.0 / 3}));
    EXPECT_GT(Veces(sorteo, 300).at(33), 0);
    // Off: every interval as likely again.
    SorteoPractica llano({3, 18}, SorteoPractica::Parametros{1.0, 0.0, 0.0, 4.0, 0.0, 0.0});
    llano.Anotar(3, 3);
    EXPECT_EQ(llano.Pesos(), (std::vector<double>{1, 1}));
}

// The share missed of an interval's last answers (the history's, then the
// session's, at most kUltimas): what is still hard weighs more; none yet is half.
TEST(SorteoPractica, TheShareMissedLatelyAddsItsWeightWhenAsked) {
    SorteoPractica sorteo({6, 9, 12}, SorteoPractica::Parametros{1.0, 0.0, 0.0, 4.0, 2.0, 0.0});
    sorteo.SembrarRespuestas(6, {false, false, true, true});
    sorteo.SembrarRespuestas(12, {true});
    EXPECT_EQ(sorteo.Pesos(), (std::vector<double>{2, 2, 1}));
    for (std::size_t k = 0; k < SorteoPractica::kUltimas; ++k) {
        sorteo.Anotar(6, 6);
    }
    sorteo.Anotar(12, 9);
    EXPECT_EQ(sorteo.Pesos(), (std::vector<double>{1, 2, 2}));
}

}  // namespace
}  // namespace practica
