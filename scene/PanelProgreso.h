#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The progress page drawn from the exam history, and its button on the results
// panel; registers "Panel-Progreso". Needs the results panel built.
void BuildPanelProgreso(SceneContext& ctx);

}  // namespace scene
