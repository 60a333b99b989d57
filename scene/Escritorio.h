#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The desktop's helpers on a node of their own: the keyboard shortcuts of the
// exam panels and the notice of a missing sound device.
void BuildEscritorio(SceneContext& ctx);

}  // namespace scene
