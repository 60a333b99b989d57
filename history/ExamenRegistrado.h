#pragma once

#include <cstdint>
#include <vector>

#include "history/IntervaloRegistrado.h"
#include "history/PreguntaRegistrada.h"

namespace historial {

// One checked exam in the history. Times are local ticks (100 ns since 0001-01-01).
struct ExamenRegistrado {
    std::int64_t fecha = 0;     // when it was checked
    std::int64_t duracion = 0;  // from its first listen to the check
    std::int32_t nivel = 0;
    std::int32_t tiempo = 0;        // tempo setting
    std::int32_t vecesRepetir = 0;  // listens allowed
    // A drill session of the practice panel, not an exam of the levels: the
    // record's counters never saw its answers.
    bool practica = false;
    std::vector<IntervaloRegistrado> intervalosActivos;
    std::vector<PreguntaRegistrada> preguntas;

    bool operator==(const ExamenRegistrado&) const = default;
};

}  // namespace historial
