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
    // The listening panel ready for a new exam: its message, the listen button on
    // with its first text, the respond button off.
    static void RearmarBotones(plat::UiNode& mensaje, plat::UiNode& escuchar, plat::UiNode& responder);
};
