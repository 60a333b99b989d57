#pragma once

#include <cstdint>

// One entry of a notated example: a MIDI note, or -1 for a step of the pen.
struct Nota {
    std::int32_t IdMidi = 0;
    bool PrimerOcurrencia = false;

    bool operator==(const Nota&) const = default;
};
