#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One interval kind of the catalogue. Orden is "Ascendente", "Descendente" or "Armonico".
struct Intervalo {
    std::optional<std::string> IdIntervalo;
    std::int32_t Grado = 0;
    std::optional<std::string> Modo;
    std::optional<std::string> Orden;
    std::optional<std::string> Formacion;
    std::int32_t Distancia = 0;

    bool operator==(const Intervalo&) const = default;
};
