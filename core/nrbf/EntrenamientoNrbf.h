#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/registros/IntervalosEntrenamiento.h"

// The training record as the bytes of the save file, and back.
class EntrenamientoNrbf {
public:
    // The library of the record classes; it also stands inside the two list class names.
    static constexpr std::string_view kBiblioteca = "cantrelo";

    static std::vector<std::uint8_t> EscribirEntrenamiento(const IntervalosEntrenamiento& registro);
    // Throws NrbfError when the bytes are not a training record.
    static IntervalosEntrenamiento LeerEntrenamiento(std::span<const std::uint8_t> bytes);
};
