#pragma once

#include <cstdint>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// A stand-in route from the home panel straight into an exam, until the custom
// and levels panels exist: it does what their save and a level choice would do.
class ExamenRapido_UI : public plat::Script<ExamenRapido_UI> {
public:
    plat::UiNode* panelOcultar = nullptr;
    plat::UiNode* panelMostrar = nullptr;
    // Carries the answer grid's ClonarButton_UI.
    plat::UiNode* gridRespuestas = nullptr;
    plat::UiNode* mensajeEntrenamiento = nullptr;
    plat::UiNode* buttonEscucharTest = nullptr;
    plat::UiNode* buttonResponderTest = nullptr;
    plat::UiNode* nivelActivo = nullptr;
    std::int32_t nivel = 5;

    void Start() override;
    void IrAExamen();

private:
    static void ActivarIntervalosPorDefecto();
    void PrepararRespuestas();
    void ElegirNivel();
};
