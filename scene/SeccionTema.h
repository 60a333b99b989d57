#pragma once

#include "platform/UiNode.h"
#include "scene/SceneContext.h"

namespace scene {

// The settings panel's theme: a switch for the dark theme under the section's
// heading, and on the root the script that draws every panel in the theme the
// settings hold, from the first frame on.
void BuildSeccionTema(SceneContext& ctx, plat::UiNode& seccion);

}  // namespace scene
