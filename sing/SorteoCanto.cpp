/*
 * Draws the interval first, because its size and direction limit the first note drawn after it.
 */
#include "sing/SorteoCanto.h"

#include <algorithm>

#include "platform/Random.h"

std::int32_t SorteoCanto::Primera(std::int32_t semitonos, plat::Random& azar) {
    // Both notes within [kGrave, kAgudo]: up from low enough, down from high enough.
    const std::int32_t desde = std::max(kGrave, kGrave - semitonos);
    // For +4 the first note lies in 53 to 70, for -4 in 57 to 74.
    const std::int32_t hasta = std::min(kAgudo, kAgudo - semitonos);
    return azar.Range(desde, std::max(desde, hasta) + 1);
}

PreguntaCanto SorteoCanto::Sortear(const std::vector<PreguntaCanto>& preguntas, plat::Random& azar) {
    PreguntaCanto pregunta = preguntas[static_cast<std::size_t>(azar.Range(0, static_cast<int>(preguntas.size())))];
    pregunta.midiPrimera = Primera(pregunta.semitonos, azar);
    return pregunta;
}
