#pragma once

#include <cstddef>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

namespace historial {

// The custom panel's button that switches on the intervals missed most in the
// history and the others off, by setting the cell toggles of the interval grid
// as taps would, so every cascade runs as it does for a tap. It saves nothing:
// the options save button does, as always.
class PracticarFallos_UI : public plat::Script<PracticarFallos_UI> {
public:
    plat::UiNode* padre = nullptr;  // the interval grid

    static constexpr std::size_t kMinimo = 2;
    static constexpr std::size_t kMaximo = 6;

    void Start() override;
    void PracticarFallos();
};

}  // namespace historial
