#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class Button;
}

// On every question button: a tap gives the current answer to its question.
class SeleccionarButtonIntervaloExamen_UI : public plat::Script<SeleccionarButtonIntervaloExamen_UI> {
public:
    plat::Button* btn = nullptr;

    void Start() override;
    void SeleccionarButtonIntervaloExamen();
};
