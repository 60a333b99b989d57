#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/nrbf/NrbfTipos.h"

// The type of a member or of array elements, as the member type info states it.
struct NrbfTipo {
    NrbfTipoBinario binario = NrbfTipoBinario::Objeto;
    NrbfPrimitivo primitivo = NrbfPrimitivo::Ninguno;  // Primitivo only
    std::string clase;                                 // ClaseDeSistema and Clase
    std::string biblioteca;                            // Clase only: the library name
};

struct NrbfMiembro {
    std::string nombre;
    NrbfTipo tipo;
};

// A class as the stream describes it, members in declared order. An empty library
// name stands for the system library (written without a library id).
struct NrbfClase {
    std::string nombre;
    std::string biblioteca;
    std::vector<NrbfMiembro> miembros;

    [[nodiscard]] bool EsDeSistema() const { return biblioteca.empty(); }
    [[nodiscard]] std::optional<std::size_t> IndiceMiembro(std::string_view nombreMiembro) const {
        for (std::size_t i = 0; i < miembros.size(); ++i) {
            if (miembros[i].nombre == nombreMiembro) {
                return i;
            }
        }
        return std::nullopt;
    }
};
