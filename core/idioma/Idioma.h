#pragma once

#include <optional>
#include <string>
#include <vector>

// One interface language: text i of the language is Textos[i].
struct Idioma {
    std::optional<std::string> IdIdioma;
    std::optional<std::string> Descripcion;
    std::optional<std::vector<std::string>> Textos;

    bool operator==(const Idioma&) const = default;
};
