#pragma once

#include <cstdint>

// What the training record keeps for one level (IdNivel = level number - 1).
struct NivelResultado {
    std::int32_t IdNivel = 0;
    std::int32_t EjerciciosBien = 0;
    std::int32_t EjerciciosMal = 0;

    bool operator==(const NivelResultado&) const = default;
};
