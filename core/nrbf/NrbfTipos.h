#pragma once

#include <cstdint>

// The enumeration values of the binary object-graph format, one byte each on the wire.

enum class NrbfRegistro : std::uint8_t {
    Cabecera = 0,
    ClaseConId = 1,
    ClaseDeSistemaConMiembros = 2,
    ClaseConMiembros = 3,
    ClaseDeSistemaConMiembrosYTipos = 4,
    ClaseConMiembrosYTipos = 5,
    CadenaObjeto = 6,
    Arreglo = 7,
    PrimitivoConTipo = 8,
    Referencia = 9,
    Nulo = 10,
    FinMensaje = 11,
    Biblioteca = 12,
    NulosMultiples256 = 13,
    NulosMultiples = 14,
};

// The records that hold an object of the graph: a class in any of its five
// forms, a string, an array. Either stands at the top level or as a value.
constexpr bool EsRegistroDeObjeto(NrbfRegistro registro) {
    switch (registro) {
        case NrbfRegistro::ClaseConId:
        case NrbfRegistro::ClaseDeSistemaConMiembros:
        case NrbfRegistro::ClaseConMiembros:
        case NrbfRegistro::ClaseDeSistemaConMiembrosYTipos:
        case NrbfRegistro::ClaseConMiembrosYTipos:
        case NrbfRegistro::CadenaObjeto:
        case NrbfRegistro::Arreglo:
            return true;
        default:
            return false;
    }
}

enum class NrbfTipoBinario : std::uint8_t {
    Primitivo = 0,
    Cadena = 1,
    Objeto = 2,
    ClaseDeSistema = 3,
    Clase = 4,
    ArregloDeObjetos = 5,
    ArregloDeCadenas = 6,
    ArregloDePrimitivos = 7,
};

// Only the two primitives the record classes hold; the reader rejects every other value.
enum class NrbfPrimitivo : std::uint8_t {
    Ninguno = 0,
    Booleano = 1,
    Int32 = 8,
};

enum class NrbfTipoArreglo : std::uint8_t {
    Simple = 0,
};
