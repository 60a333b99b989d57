#pragma once

#include "core/AAUtil.h"
#include "platform/Geometry.h"
#include "platform/Routine.h"

namespace plat {
class UiNode;
}  // namespace plat

// The screens' share of the toolbox: switching panels, back navigation and the top
// menu, the theory pages, the notification banner. Defined in
// screens/AAUtilNavegacion.cpp, AAUtilTeoria.cpp and AAUtilNotificacion.cpp.
// A caller reaches it through acceso::Herramienta<AAUtilPantallas>(); it holds no data
// and stands on the core share (core/AAUtil.h), whose operations it uses.
class AAUtilPantallas : public AAUtil {
public:
    // Panel navigation (screens/AAUtilNavegacion.cpp)
    void MostrarYOcultarPanel_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar);
    void MostrarYOcultarPanelSimple_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar);
    void NavegarAtras_UI();
    void ActivarDesactivarOpcionDeMenu_UI(plat::UiNode& menuSuperior, std::int32_t opcionMenu, bool valor);

    // Theory pages (screens/AAUtilTeoria.cpp)
    void MostrarYOcultarPanelTEORIA_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar);
    void MostrarYOcultarPanelTEORIA2_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar);
    void NavegarHaciaDerechaTEORIA_UI(plat::UiNode& padre);
    void NavegarHaciaIzquierdaTEORIA_UI(plat::UiNode& padre);
    void ValidarMenuNavegacionTeoria(plat::UiNode& menuNavegacionTeoria);
    void RepresentarTeoriaActiva_UI(plat::UiNode& padre, plat::Color teoriaActivaColor,
                                    plat::Color teoriaNoActivaColor);

    // Notifications (screens/AAUtilNotificacion.cpp)
    plat::Routine GestionarNotificacion_UI(float tiempoMostrar, plat::UiNode& notificacion);
};
