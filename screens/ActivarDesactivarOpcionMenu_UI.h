#pragma once

#include <cstdint>
#include <string>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// One visibility rule of a menu option: while panelAComparar is in front, option
// opcionMenu of the bar gets the active flag valor; in front of any other panel
// the rule leaves the option as it is.
class ActivarDesactivarOpcionMenu_UI : public plat::Script<ActivarDesactivarOpcionMenu_UI> {
public:
    std::string panelAComparar;
    std::int32_t opcionMenu = 0;
    plat::UiNode* menuSuperior = nullptr;
    bool valor = true;

    void Update() override;
};
