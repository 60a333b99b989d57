#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The keyboard shortcuts of the exam panels, on a node of their own.
void BuildTeclado(SceneContext& ctx);

}  // namespace scene
