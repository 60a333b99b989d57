#pragma once

#include <cstdint>

#include "core/AAUtil.h"

namespace plat {
class UiNode;
class Toggle;
}  // namespace plat

// The custom panel's share of the toolbox: the interval selection grid, its line
// and all toggles, and the switch between toggles and play buttons.
// A caller reaches it through acceso::Herramienta<AAUtilSeleccion>(); it holds no data
// and stands on the core share (core/AAUtil.h), whose operations it uses.
class AAUtilSeleccion : public AAUtil {
public:
    // Interval selection grid (custom/AAUtilSeleccion.cpp)
    void CargarElementosToggleYButton_UI(plat::UiNode& toggleAClonar, plat::UiNode& buttonAClonar, plat::UiNode& padre);
    void ActivarDesactivarToggle_UI(std::int32_t indiceIntervalo, plat::Toggle& toggleActivar);
    void ActivarDesactivarCombinacionIntervalo(std::int32_t indiceIntervalo, const plat::Toggle& toggleActivar);
    void ActivarDesactivarToggleFilasColumnas_UI(std::int32_t indiceReferencia, std::int32_t desplazamiento,
                                                 plat::Toggle& toggleActivar, plat::UiNode& padre,
                                                 std::int32_t indiceFinCiclo);
    void ActivarDesactivarToggleTodos_UI(std::int32_t indiceReferencia, std::int32_t desplazamiento,
                                         plat::Toggle& toggleActivar, plat::UiNode& padre, std::int32_t indiceFinCiclo);
    void ChequearToggleFilasColumnas_UI(std::int32_t indiceReferencia, std::int32_t desplazamiento,
                                        plat::Toggle& toggleActivar, plat::UiNode& padre, std::int32_t indiceFinCiclo);
    void ChequearToggleTodos_UI(plat::Toggle& toggleActivar);
    void ChequearFilas_UI(plat::UiNode& padre);
    void ChequearColumnas_UI(plat::UiNode& padre);
    void ChequearTodos_UI(std::int32_t indiceToggleTodos);
    void ActivarDesactivarVistaToggleOButton_UI(plat::UiNode& padre, bool activar);
};
