/*
 * Gathers the results per interval and per level, together with the current settings, into one
 * value that compares as a whole.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/registros/IntervaloResultado.h"
#include "core/registros/ListaNet.h"
#include "core/registros/NivelResultado.h"

// The training record: everything remembered between runs (root of the save file).
struct IntervalosEntrenamiento {
    // Equality of these lists includes capacity and modification count, so equal items alone do
    // not make two records equal.
    ListaNet<IntervaloResultado> IntervalosResultados;
    ListaNet<NivelResultado> NivelesResultados;
    std::optional<std::string> IdiomaId;
    std::int32_t VecesRepetir = 0;
    std::int32_t TeoriaActivaId = 0;
    std::int32_t NivelActivoId = 0;
    std::int32_t Tiempo = 0;
    bool OpcionRitmoVariable = false;
    bool RitmoVariable = false;

    bool operator==(const IntervalosEntrenamiento&) const = default;
};
