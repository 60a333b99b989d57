#pragma once

#include <cstdint>

#include "history/IntervaloRegistrado.h"

namespace historial {

// One sung question as the history keeps it. Pitches are in cents over MIDI note 0
// (100 per semitone, so A3 twenty cents sharp is 5720); `desvio` is the sung
// interval's cents sharp (+) or flat (-) of the asked one, rounded from the exact
// difference, so it can differ by one from the two rounded pitches.
struct CantoRegistrado {
    std::int64_t fecha = 0;         // local ticks, when it was judged
    IntervaloRegistrado intervalo;  // the asked interval, as sung (a harmonic one rising)
    std::int32_t semitonos = 0;     // its size, down negative
    std::int32_t midiPrimera = 0;   // the piano's first note
    std::int32_t centsPrimera = 0;  // the first sung note
    std::int32_t centsSegunda = 0;  // the second sung note
    std::int32_t desvio = 0;
    std::int32_t tolerancia = 0;  // cents either way it was judged with
    bool bien = false;

    bool operator==(const CantoRegistrado&) const = default;
};

}  // namespace historial
