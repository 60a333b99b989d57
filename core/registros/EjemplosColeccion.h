/*
 * Groups examples under an optional id and description; two collections are equal only with the
 * same examples in the same order.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/registros/Ejemplo.h"

// The staff-example catalogue.
struct EjemplosColeccion {
    std::optional<std::string> IdEjemplosColeccion;
    std::optional<std::string> Descripcion;
    std::optional<std::vector<Ejemplo>> Ejemplos;

    bool operator==(const EjemplosColeccion&) const = default;
};
