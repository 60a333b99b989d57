#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The singing panel and its button on home; registers "Panel-Cantar". Needs
// the note players built.
void BuildPanelCantar(SceneContext& ctx);

}  // namespace scene
