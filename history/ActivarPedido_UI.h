#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

namespace historial {

// On the custom panel: the interval the progress page asked for (PeticionActivar)
// is switched on through its cell toggle, as a tap would, the others left as they
// are, the cell scrolled into sight and the banner saying to save. It saves
// nothing: the save button does, as for "Practise what you miss".
class ActivarPedido_UI : public plat::Script<ActivarPedido_UI> {
public:
    plat::UiNode* padre = nullptr;  // the interval grid

    void Update() override;
};

}  // namespace historial
