/*
 * Tests the random draw of singing questions with seeded generators, so every run sees the same
 * sequence. The first test draws starting notes for each interval size and checks both the limits
 * and the spread. The second draws whole questions from a small catalogue and checks
 * repeatability, rough balance and order.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/Random.h"
#include "sing/SorteoCanto.h"

namespace {

TEST(SorteoCantoTest, BothNotesOfEveryIntervalLieInTheSingableRange) {
    plat::Random azar;
    azar.Seed(3);
    for (int semitonos = -19; semitonos <= 19; ++semitonos) {
        // A unison is not among the intervals drawn.
        if (semitonos == 0) {
            continue;
        }
        std::map<int, int> primeras;
        for (int i = 0; i < 400; ++i) {
            const int primera = SorteoCanto::Primera(semitonos, azar);
            // For a falling interval the second note is the lower one, so the limits are checked
            // on the minimum and maximum of the pair.
            EXPECT_GE(std::min(primera, primera + semitonos), SorteoCanto::kGrave) << semitonos;
            EXPECT_LE(std::max(primera, primera + semitonos), SorteoCanto::kAgudo) << semitonos;
            ++primeras[primera];
        }
        // Every first note that fits comes up, not one fixed note.
        const int sitio = SorteoCanto::kAgudo - SorteoCanto::kGrave - std::abs(semitonos) + 1;
        // An interval of n semitones leaves range - n + 1 possible starts: in a range 24 semitones
        // wide, a fifth of 7 would leave 18. Seeing exactly that many distinct values in 400 draws
        // shows that none is left out.
        EXPECT_EQ(static_cast<int>(primeras.size()), sitio) << semitonos;
    }
}

TEST(SorteoCantoTest, QuestionsAreDrawnAtRandomAndTheSameSeedDrawsTheSame) {
    const std::vector<PreguntaCanto> preguntas = {{"M3 ↑", 4, 0, 9}, {"P5 ↓", -7, 0, 19}, {"P8 ↑", 12, 0, 33}};
    plat::Random uno;
    plat::Random otro;
    // Equal seeds and the same calls in the same order keep both generators in step, so each pair
    // of draws must match.
    uno.Seed(11);
    otro.Seed(11);
    std::map<std::string, int> veces;
    std::vector<std::string> orden;
    for (int i = 0; i < 300; ++i) {
        const PreguntaCanto p = SorteoCanto::Sortear(preguntas, uno);
        const PreguntaCanto q = SorteoCanto::Sortear(preguntas, otro);
        EXPECT_EQ(p.nombre, q.nombre);
        EXPECT_EQ(p.midiPrimera, q.midiPrimera);
        ++veces[p.nombre];
        orden.push_back(p.nombre);
        const auto& asked = *std::find_if(preguntas.begin(), preguntas.end(),
                                          [&p](const PreguntaCanto& c) { return c.nombre == p.nombre; });
        // The draw may choose the first note, but it has to carry over the size and the index of
        // the catalogue entry.
        EXPECT_EQ(p.semitonos, asked.semitonos);
        EXPECT_EQ(p.indice, asked.indice);
    }
    for (const PreguntaCanto& p : preguntas) {
        // The margin is wide: with 300 draws over three entries the standard deviation is about 8,
        // so 60 lies almost five of them below the mean.
        EXPECT_GT(veces[p.nombre], 60) << p.nombre;  // about a hundred each
    }
    // Not in catalogue order, round after round.
    const std::vector<std::string> enOrden = {"M3 ↑", "P5 ↓", "P8 ↑", "M3 ↑", "P5 ↓", "P8 ↑"};
    EXPECT_NE(std::vector<std::string>(orden.begin(), orden.begin() + 6), enOrden);
}

}  // namespace
