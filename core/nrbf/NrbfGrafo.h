#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/nrbf/NrbfClase.h"

// An object graph as the stream holds it: nodes addressed by their index in the graph.
// The writer hands out object ids itself; the reader resolves the stream's ids to indices.

struct NrbfReferencia {
    std::size_t nodo = 0;
};

// Null, a primitive, or a reference to another node.
using NrbfValor = std::variant<std::monostate, std::int32_t, bool, NrbfReferencia>;

struct NrbfObjeto {
    const NrbfClase* clase = nullptr;
    // One slot per member of the class; empty when the stream did not name the member.
    std::vector<std::optional<NrbfValor>> miembros;
};

struct NrbfCadena {
    std::string texto;
};

// A single-dimension array of a record class. Only the non-null elements are held, by
// ascending index, so that a long run of nulls costs nothing.
struct NrbfArreglo {
    const NrbfClase* elemento = nullptr;
    std::int32_t longitud = 0;
    std::vector<std::pair<std::int32_t, NrbfValor>> elementos;
};

struct NrbfNodo {
    std::variant<NrbfObjeto, NrbfCadena, NrbfArreglo> contenido;
    std::size_t offset = 0;  // where the reader found its record
};

struct NrbfGrafo {
    std::vector<NrbfNodo> nodos;
    std::size_t raiz = 0;
};
