#pragma once

#include "platform/UiNode.h"

namespace scene {

// The custom panel's "practise what you miss" button: a row of its own, `arriba`
// units from the panel's top, that sets the grid's cell toggles as taps would.
void BuildPracticarFallos(plat::UiNode& panel, plat::UiNode& grid, float arriba);

}  // namespace scene
