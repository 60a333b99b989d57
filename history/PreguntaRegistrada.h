#pragma once

#include <cstdint>

#include "history/IntervaloRegistrado.h"

namespace historial {

// One question of a checked exam: what was asked, from which note, what was answered.
struct PreguntaRegistrada {
    IntervaloRegistrado preguntado;
    std::int32_t midiPrimerNota = 0;
    IntervaloRegistrado respondido;  // indice -1 when left unanswered

    [[nodiscard]] bool Bien() const { return respondido.indice == preguntado.indice; }
    bool operator==(const PreguntaRegistrada&) const = default;
};

}  // namespace historial
