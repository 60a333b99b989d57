#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// Shows the top menu bar in front of every panel but the home panel. It sits on
// a node that stays active, so it can show the bar again.
class ActivarMenuSuperior_UI : public plat::Script<ActivarMenuSuperior_UI> {
public:
    plat::UiNode* menuSuperior = nullptr;

    void Update() override;
};
