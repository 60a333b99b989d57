#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}
class GestionarRutinasPanelEscuchar;

// The new-exam button: re-arms the listen button and returns to the listening panel.
class IniciarNuevoEntrenamiento_UI : public plat::Script<IniciarNuevoEntrenamiento_UI> {
public:
    plat::UiNode* panelOcultar = nullptr;
    plat::UiNode* panelMostrar = nullptr;
    plat::UiNode* mensajeEntrenamiento = nullptr;
    plat::UiNode* buttonEscucharTest = nullptr;
    plat::UiNode* buttonResponderTest = nullptr;
    plat::UiNode* objetoRutinasPE = nullptr;
    GestionarRutinasPanelEscuchar* gestionarRutinasPEScript = nullptr;

    void Start() override;
    void IniciarNuevoEntrenamiento();
};
