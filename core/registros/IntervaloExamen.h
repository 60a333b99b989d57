#pragma once

#include <cstdint>

// One question of the current exam.
struct IntervaloExamen {
    std::int32_t IndiceIntervaloActivo = 0;
    std::int32_t MidiPrimerNota = 0;

    bool operator==(const IntervaloExamen&) const = default;
};
