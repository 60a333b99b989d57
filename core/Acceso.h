#pragma once

// Checked look-ups every subsystem uses: catalogue entries, the toolbox, the training record,
// authored node fields and children, each failing with an error instead of reading past.
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/registros/Intervalo.h"
#include "core/registros/IntervalosEntrenamiento.h"
#include "platform/Errors.h"
#include "platform/UiNode.h"

namespace acceso {

inline constexpr const char* kAscendente = "Ascendente";
inline constexpr const char* kDescendente = "Descendente";
inline constexpr const char* kArmonico = "Armonico";

inline const Intervalo& IntervaloDelCatalogo(std::int32_t indice) {
    if (!AAValores::intervalosColeccion || !AAValores::intervalosColeccion->Intervalos) {
        throw std::logic_error("no interval catalogue loaded");
    }
    const auto& intervalos = *AAValores::intervalosColeccion->Intervalos;
    if (indice < 0 || static_cast<std::size_t>(indice) >= intervalos.size()) {
        throw std::out_of_range("the catalogue has no interval " + std::to_string(indice));
    }
    return intervalos[static_cast<std::size_t>(indice)];
}

// Exact, case-sensitive: any other spelling is none of the three.
inline bool TieneOrden(const Intervalo& intervalo, const char* orden) {
    return intervalo.Orden.has_value() && *intervalo.Orden == orden;
}

inline AAUtil& Herramienta() {
    if (!AAValores::miHerramienta) {
        throw std::logic_error("no toolbox: the start-up did not run");
    }
    return *AAValores::miHerramienta;
}

// A folder's share of the toolbox (exam/AAUtilExamen.h and the like): data-free
// like the toolbox itself, and there once the start-up has made the toolbox.
template <class Parte>
Parte& Herramienta() {
    static_assert(std::is_base_of_v<AAUtil, Parte>, "a share of the toolbox stands on AAUtil");
    Herramienta();
    static Parte parte;
    return parte;
}

inline IntervalosEntrenamiento& Registro() {
    if (!AAValores::miIntervalosEntrenamiento) {
        throw std::logic_error("no training record loaded");
    }
    return *AAValores::miIntervalosEntrenamiento;
}

inline std::string IdDeIntervalo(std::int32_t indice) {
    return Registro().IntervalosResultados[indice].IdIntervalo.value_or("");
}

// An authored field (node, widget or script); an unwired one is an error of the hook that needs it.
template <class T>
T& Campo(T* valor, const char* nombre) {
    if (valor == nullptr) {
        throw plat::MissingError(std::string("field ") + nombre + " is not set");
    }
    return *valor;
}

inline plat::UiNode& HijoEn(const plat::UiNode& padre, std::int32_t indice) {
    if (indice < 0) {
        throw plat::MissingError(padre.Path() + ": no child " + std::to_string(indice));
    }
    return padre.Child(static_cast<std::size_t>(indice));
}

// The interval grids of the custom and results panels: 20 rows of 5 children,
// the interval cells in columns 2 to 4 of rows 1 to 19.
inline constexpr std::int32_t kColumnasGrid = 5;

// Calls visitar on every interval cell of such a grid, row by row.
template <class Visitar>
void ParaCadaCelda(const plat::UiNode& padre, Visitar visitar) {
    constexpr std::int32_t kFilasCeldas = 19;
    constexpr std::int32_t kPrimeraCelda = 7;
    constexpr std::int32_t kCeldasPorFila = 3;
    for (std::int32_t r = 0; r < kFilasCeldas; ++r) {
        for (std::int32_t c = 0; c < kCeldasPorFila; ++c) {
            visitar(HijoEn(padre, kColumnasGrid * r + kPrimeraCelda + c));
        }
    }
}

// A grid cell's name is the catalogue index of its interval: the whole name
// must be a decimal number.
inline std::int32_t IndiceDeNombre(const plat::UiNode& celda) {
    const std::string& nombre = celda.Name();
    std::int32_t valor = 0;
    const char* fin = nombre.data() + nombre.size();
    const auto [ptr, ec] = std::from_chars(nombre.data(), fin, valor);
    if (nombre.empty() || ec != std::errc() || ptr != fin) {
        throw std::invalid_argument(celda.Path() + ": the cell name is not an interval index");
    }
    return valor;
}

}  // namespace acceso
