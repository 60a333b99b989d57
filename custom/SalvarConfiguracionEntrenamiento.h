#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
class Slider;
}  // namespace plat
class GestionarRutinasPanelPersonalizar;

// The save button of the custom panel: with at least two intervals switched on
// it fixes the exam's interval list, saves the record, rebuilds the answer
// buttons and moves on; with fewer it raises a notification and stays.
class SalvarConfiguracionEntrenamiento : public plat::Script<SalvarConfiguracionEntrenamiento> {
public:
    plat::Slider* vecesRepetir = nullptr;
    plat::Slider* tiempo = nullptr;
    plat::UiNode* glgResponder = nullptr;
    plat::UiNode* objetoRutinasPP = nullptr;
    GestionarRutinasPanelPersonalizar* gestionarRutinasPPScript = nullptr;
    plat::UiNode* objetoNotificacion = nullptr;
    plat::UiNode* panelMostrar = nullptr;
    plat::UiNode* panelOcultar = nullptr;

    void Start() override;
    void SalvarConfiguracionEntrenamientoX();
};
