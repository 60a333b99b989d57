#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The home panel "Panel-Inicio".
void BuildPanelInicio(SceneContext& ctx);

}  // namespace scene
