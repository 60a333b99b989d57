/*
 * Holds one numbered example with its notes, keeping an absent text or list distinct from an empty
 * one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/registros/Nota.h"

struct Ejemplo {
    std::int32_t IdEjemplo = 0;
    std::optional<std::string> Descripcion;
    std::optional<std::vector<Nota>> Notas;

    bool operator==(const Ejemplo&) const = default;
};
