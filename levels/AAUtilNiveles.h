#pragma once

#include <cstdint>

#include "core/AAUtil.h"
#include "platform/Geometry.h"

namespace plat {
class UiNode;
}  // namespace plat

// The levels panel's share of the toolbox: the level buttons and their counts.
// A caller reaches it through acceso::Herramienta<AAUtilNiveles>(); it holds no data
// and stands on the core share (core/AAUtil.h), whose operations it uses.
class AAUtilNiveles : public AAUtil {
public:
    // Levels (levels/AAUtilNiveles.cpp)
    void CargarElementosButtonNivel_UI(plat::UiNode& buttonAClonar, plat::UiNode& padre);
    void CargarResultadosPorNiveles_UI(plat::UiNode& padre);
    std::int32_t DevolverCantidadEjerciciosBienPorNivel(std::int32_t idNivel);
    std::int32_t DevolverCantidadEjerciciosMalPorNivel(std::int32_t idNivel);
    void RepresentarNivelActivo_UI(plat::UiNode& padre, plat::Color nivelActivoColor, plat::Color nivelNoActivoColor);
};
