// Levels: the level buttons, their counts and the highlight of the level chosen last.
#include "levels/AAUtilNiveles.h"

#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"

namespace {
// idNivel counts from zero: level 1 is entry 0.
const NivelResultado& Nivel(std::int32_t idNivel) {
    return acceso::Registro().NivelesResultados[idNivel];
}
}  // namespace

// Each call appends another full set of copies and removes none, so a container must be filled
// once; ClonarElemento_UI does it in its Start.
void AAUtilNiveles::CargarElementosButtonNivel_UI(plat::UiNode& buttonAClonar, plat::UiNode& padre) {
    for (std::int32_t i = 0; i < AAValores::cantidadNiveles; ++i) {
        buttonAClonar.CloneInto(padre).SetActive(true);
    }
}

// A child's position is taken as its level id, so the container must hold just the level buttons,
// in order. The counts go to children 2 and 3 of each button.
void AAUtilNiveles::CargarResultadosPorNiveles_UI(plat::UiNode& padre) {
    for (std::size_t i = 0; i < padre.ChildCount(); ++i) {
        const plat::UiNode& boton = padre.Child(i);
        const auto id = static_cast<std::int32_t>(i);
        CambiarTextoATexto_UI(boton.Child(2), std::to_string(DevolverCantidadEjerciciosBienPorNivel(id)));
        CambiarTextoATexto_UI(boton.Child(3), std::to_string(DevolverCantidadEjerciciosMalPorNivel(id)));
    }
}

std::int32_t AAUtilNiveles::DevolverCantidadEjerciciosBienPorNivel(std::int32_t idNivel) {
    return Nivel(idNivel).EjerciciosBien;
}

std::int32_t AAUtilNiveles::DevolverCantidadEjerciciosMalPorNivel(std::int32_t idNivel) {
    return Nivel(idNivel).EjerciciosMal;
}

void AAUtilNiveles::RepresentarNivelActivo_UI(plat::UiNode& padre, plat::Color nivelActivoColor,
                                              plat::Color nivelNoActivoColor) {
    const std::int32_t activo = acceso::Registro().NivelActivoId;
    for (std::int32_t i = 0; i < AAValores::cantidadNiveles; ++i) {
        // Repainting every button clears the old highlight without remembering which one had it.
        // With NivelActivoId 4, the fifth button gets the active colour.
        CambiarColorAButton_UI(acceso::HijoEn(padre, i), i == activo ? nivelActivoColor : nivelNoActivoColor);
    }
}
