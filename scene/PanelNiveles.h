#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The levels panel "Panel-Niveles": the 40 level buttons with their counts and
// the totals. Needs the listening panel. Registers Panel-Niveles and Grid-Niveles.
void BuildPanelNiveles(SceneContext& ctx);

}  // namespace scene
