#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the training record keeps for one interval of the catalogue.
struct IntervaloResultado {
    std::optional<std::string> IdIntervalo;
    std::int32_t EjerciciosBien = 0;
    std::int32_t EjerciciosMal = 0;
    bool Activo = false;

    bool operator==(const IntervaloResultado&) const = default;
};
