#pragma once

#include <cstdint>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// On each level button: its level is its place among the buttons, plus one.
// A press makes that level the exam length and opens a fresh listening panel.
class ActivarNivel : public plat::Script<ActivarNivel> {
public:
    std::int32_t nivel = 0;
    plat::UiNode* panelOcultar = nullptr;
    plat::UiNode* panelMostrar = nullptr;
    plat::UiNode* mensajeEntrenamiento = nullptr;
    plat::UiNode* buttonEscucharTest = nullptr;
    plat::UiNode* buttonResponderTest = nullptr;
    plat::UiNode* nivelActivo = nullptr;

    void Start() override;
    void ConfigurarEntrenamientoDadoNivelX();
};
