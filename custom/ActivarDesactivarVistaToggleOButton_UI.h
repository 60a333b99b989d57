#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
class Toggle;
}  // namespace plat

// The view toggle of the custom panel: off shows the cells' toggles, on their
// preview play buttons. It does not apply its state when it starts.
class ActivarDesactivarVistaToggleOButton_UI : public plat::Script<ActivarDesactivarVistaToggleOButton_UI> {
public:
    plat::Toggle* toggleActivar = nullptr;
    plat::UiNode* padre = nullptr;

    void Start() override;
    void ValueChangeCheck();
};
