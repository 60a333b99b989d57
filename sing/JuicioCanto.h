#pragma once

#include <cstdint>
#include <string>

// One interval to sing: its name ("M3 ↑"), its size in signed semitones
// (down is negative), the piano's first note and its catalogue entry (a harmonic
// interval is sung rising: that entry; -1 for none).
struct PreguntaCanto {
    std::string nombre;
    std::int32_t semitonos = 0;
    std::int32_t midiPrimera = 0;
    std::int32_t indice = -1;
};

// The sung interval against the asked one. Only the difference of the two
// sung notes counts, so a voice an octave under the piano is judged the same.
struct JuicioCanto {
    double centsCantados = 0.0;  // second sung note minus the first
    double desvio = 0.0;         // cents sharp (+) or flat (-) of the asked interval
    bool bien = false;

    static JuicioCanto Juzgar(const PreguntaCanto& pregunta, double midiPrimera, double midiSegunda, double tolerancia);
};
