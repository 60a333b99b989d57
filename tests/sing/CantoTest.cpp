/*
 * Checks two pure calculations on sung pitch, given as fractional MIDI numbers where 0.01 is one
 * cent. One turns a pitch into a note name in a chosen language plus the cents off; the other
 * judges a sung interval by the distance between its two notes. Both run over tables of cases and
 * need no app state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sing/JuicioCanto.h"
#include "sing/NombreNota.h"

namespace {

TEST(NombreNotaTest, EachLanguageNamesTheNearestNoteAndTheCentsOff) {
    struct Case {
        double midi;
        std::string idioma;
        std::string nombre;
    };
    // The pitch is rounded to the nearest semitone and the rest is given in cents: 56.6 rounds up
    // to 57, so A3 -40, while 56.4 rounds down to 56, so Ab3 +40. German calls 59 H and 58 B,
    // where English has B and Bb.
    const std::vector<Case> cases = {
        {57.2, "EN", "A3 +20"}, {57.2, "DE", "A3 +20"},  {59.1, "DE", "H3 +10"},  {58.0, "DE", "B3 +0"},
        {58.0, "EN", "Bb3 +0"}, {59.0, "EN", "B3 +0"},   {60.0, "ES", "Do4 +0"},  {62.0, "FR", "Ré4 +0"},
        {62.0, "IT", "Re4 +0"}, {67.0, "PT", "Sol4 +0"}, {56.6, "EN", "A3 -40"},  {56.4, "EN", "Ab3 +40"},
        {40.0, "EN", "E2 +0"},  {84.0, "EN", "C6 +0"},   {61.0, "DE", "Cis4 +0"}, {59.95, "EN", "C4 -5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NombreNota(c.midi, c.idioma), c.nombre) << c.midi << ' ' << c.idioma;
    }
}

TEST(JuicioCantoTest, OnlyTheDifferenceOfTheSungNotesCounts) {
    const PreguntaCanto terceraArriba{"M3 ↑", 4, 55};
    const PreguntaCanto quintaAbajo{"P5 ↓", -7, 67};
    struct Case {
        const PreguntaCanto* pregunta;
        double primera;
        double segunda;
        double tolerancia;
        double desvio;
        bool bien;
    };
    // The deviation is (segunda - primera - semitones) * 100. For the falling fifth, 59.6 - 66.5 =
    // -6.9 against -7 gives +10 cents, although the first note itself was half a semitone off.
    const std::vector<Case> cases = {
        {&terceraArriba, 55.0, 59.18, 50, 18, true},
        {&terceraArriba, 43.0, 47.18, 50, 18, true},  // an octave under the piano
        {&terceraArriba, 55.0, 58.0, 50, -100, false},
        {&terceraArriba, 55.0, 59.49, 50, 49, true},
        {&terceraArriba, 55.0, 59.3, 25, 30, false},
        {&quintaAbajo, 66.5, 59.6, 50, 10, true},
        {&quintaAbajo, 67.0, 62.0, 50, 200, false},  // sung as a fourth
    };
    for (const Case& c : cases) {
        const JuicioCanto juicio = JuicioCanto::Juzgar(*c.pregunta, c.primera, c.segunda, c.tolerancia);
        // Compared with a margin, since differences such as 59.18 - 55.0 are not exact in binary.
        EXPECT_NEAR(juicio.desvio, c.desvio, 1e-6) << c.pregunta->nombre << ' ' << c.segunda;
        EXPECT_EQ(juicio.bien, c.bien) << c.pregunta->nombre << ' ' << c.segunda;
    }
}

}  // namespace
