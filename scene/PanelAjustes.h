#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The settings panel, opened from home: sections of choices stacked in a column
// that scrolls, each a heading over its controls (now the text size). A new
// setting is a new section built by a function of its own here.
void BuildPanelAjustes(SceneContext& ctx);

}  // namespace scene
