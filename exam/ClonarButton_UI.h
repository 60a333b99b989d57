#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// On the answer-button grid: one cell per catalogue interval, filled from the template.
class ClonarButton_UI : public plat::Script<ClonarButton_UI> {
public:
    plat::UiNode* buttonAClonar = nullptr;

    void CargarElementosButtonResponder();
};
