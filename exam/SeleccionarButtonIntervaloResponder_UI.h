#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class Button;
}

// On every answer button: a tap makes its interval the current answer.
class SeleccionarButtonIntervaloResponder_UI : public plat::Script<SeleccionarButtonIntervaloResponder_UI> {
public:
    plat::Button* btn = nullptr;

    void Start() override;
    void SeleccionarButtonIntervaloResponder();
};
