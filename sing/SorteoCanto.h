#pragma once

#include <cstdint>
#include <vector>

#include "sing/JuicioCanto.h"

namespace plat {
class Random;
}

// How the singing exercise draws its questions: one of the offered intervals at
// random, and a first note such that both notes lie in a range most voices sing
// (F3 to D5 at the piano; a voice an octave under it is judged the same). The
// exercise draws from a generator of its own, so the exam's draws stay as they are.
class SorteoCanto {
public:
    static constexpr std::int32_t kGrave = 53;  // F3
    static constexpr std::int32_t kAgudo = 74;  // D5: room for a twelfth over F3

    // A question of `preguntas` (not empty) with its first note drawn.
    static PreguntaCanto Sortear(const std::vector<PreguntaCanto>& preguntas, plat::Random& azar);
    // A first note for an interval of `semitonos` (down negative, at most a twelfth).
    static std::int32_t Primera(std::int32_t semitonos, plat::Random& azar);
};
