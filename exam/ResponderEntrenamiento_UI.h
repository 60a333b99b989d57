#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}
class GestionarRutinasPanelEscuchar;

// The respond button of the listening panel: stops the playback and opens the answer panel.
class ResponderEntrenamiento_UI : public plat::Script<ResponderEntrenamiento_UI> {
public:
    plat::UiNode* panelOcultar = nullptr;
    plat::UiNode* panelMostrar = nullptr;
    plat::UiNode* objetoRutinasPE = nullptr;
    GestionarRutinasPanelEscuchar* gestionarRutinasPEScript = nullptr;

    void Start() override;
    void ResponderEntrenamiento();
};
