#pragma once

#include "platform/UiNode.h"

namespace scene {

// The custom panel's "practise what you miss" button, at the right end of the row
// whose middle is `centro` (the view toggle's, which leaves that end free); it sets
// the grid's cell toggles as taps would.
void BuildPracticarFallos(plat::UiNode& panel, plat::UiNode& grid, float centro);

}  // namespace scene
