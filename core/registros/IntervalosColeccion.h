#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/registros/Intervalo.h"

// The interval catalogue; an interval's position in Intervalos is its index everywhere.
struct IntervalosColeccion {
    std::optional<std::string> Descripcion;
    std::optional<std::vector<Intervalo>> Intervalos;

    bool operator==(const IntervalosColeccion&) const = default;
};
