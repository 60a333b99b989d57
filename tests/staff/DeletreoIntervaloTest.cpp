// Intervals written as their names say: the number counts letters, the quality the accidentals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "staff/DeletreoIntervalo.h"

namespace {

// A written note as a musician names it: C4 is middle C, at position 14.
std::string Leer(const NotaEscrita& n) {
    static const char* const kLetras = "CDEFGAB";
    static const int kSemitonos[] = {0, 2, 4, 5, 7, 9, 11};
    // Counts letter steps up from C0, as positions run downwards on the staff. Position 14 gives
    // 28, so letter 0 and octave 4: C4. Position 12 gives 30, so letter 2 and octave 4: E4.
    const int grado = 14 - n.posicion + 28;
    // The second modulo keeps the letter within 0 to 6 even for a negative step count, where C++'s
    // % gives a negative remainder.
    const int letra = ((grado % 7) + 7) % 7;
    const int octava = (grado - letra) / 7;
    const int natural = 12 * (octava + 1) + kSemitonos[letra];
    const int alteracion = n.midi - natural;
    std::string s(1, kLetras[letra]);
    // More than one sign prints as "?", so a spelling that needs a double accidental can't match
    // an expected reading.
    s += alteracion == 1 ? "#" : alteracion == -1 ? "b" : alteracion == 0 ? "" : "?";
    return s + std::to_string(octava);
}

// Joins the pairs with " | ", so one string compares the number of intervals, their order and
// their spelling together.
std::string Leer(const std::vector<std::pair<NotaEscrita, NotaEscrita>>& escritas) {
    std::string s;
    for (const auto& [a, b] : escritas) {
        s += (s.empty() ? "" : " | ") + Leer(a) + "-" + Leer(b);
    }
    return s;
}

struct Caso {
    const char* que;
    // Each entry is the interval number, then the MIDI pitches of the first and second note. A
    // falling interval has the lower pitch second.
    std::vector<DeletreoIntervalo::Intervalo> intervalos;
    const char* lectura;
};

// The number fixes the second letter and the pitches fix the signs. For {4, 66, 72}, F sharp would
// need B double-flat's opposite, B sharp, making two signs; G flat to C needs one.
const Caso kCasos[] = {
    {"m3 up from D spans three letters", {{3, 62, 65}}, "D4-F4"},
    {"M3 up from E needs a sharp", {{3, 64, 68}}, "E4-G#4"},
    {"m2 up from C is D flat, not C sharp", {{2, 60, 61}}, "C4-Db4"},
    {"A4 up from F is B, not C flat", {{4, 65, 71}}, "F4-B4"},
    {"the first note's black key takes the spelling with fewer signs", {{3, 61, 64}}, "C#4-E4"},
    {"M3 up from E flat: D sharp would need a double sharp", {{3, 63, 67}}, "Eb4-G4"},
    {"A4 up from F sharp / G flat: G flat to C needs one sign", {{4, 66, 72}}, "Gb4-C5"},
    {"falling m6 from C", {{6, 72, 64}}, "C5-E4"},
    {"compound M10 with its octave", {{10, 60, 76}}, "C4-E5"},
    {"compound m9 falling", {{9, 73, 60}}, "Db5-C4"},
    {"A11 up from C", {{11, 48, 66}}, "C3-F#4"},
    {"your P5 and the asked M3 from one E flat", {{5, 51, 58}, {3, 51, 55}}, "Eb3-Bb3 | Eb3-G3"},
    {"one spelling of the first note for both, moved by an octave", {{3, 61, 64}, {2, 73, 75}}, "C#4-E4 | C#5-D#5"},
};

TEST(DeletreoIntervalo, SpellsEachIntervalByItsNumberAndQuality) {
    for (const Caso& c : kCasos) {
        EXPECT_EQ(Leer(DeletreoIntervalo::Escribir(c.intervalos)), c.lectura) << c.que;
    }
}

// The result is empty as a whole when no spelling fits, and an empty request gives the same result
// without an error.
TEST(DeletreoIntervalo, WritesNothingWhereOneSignPerNoteCannotSpellIt) {
    // A "third" six semitones wide: C-E double sharp, B sharp-D quadruple sharp. And no intervals at all.
    EXPECT_TRUE(DeletreoIntervalo::Escribir({{3, 60, 66}}).empty());
    EXPECT_TRUE(DeletreoIntervalo::Escribir({}).empty());
}

}  // namespace
