#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The progress page drawn from the exam history; registers "Panel-Progreso".
void BuildPanelProgreso(SceneContext& ctx);

}  // namespace scene
