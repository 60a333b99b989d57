#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The drill's panel and its way in on the levels panel (Ir-Practicar); registers
// "Panel-Practicar". Needs the note players and the levels panel built.
void BuildPanelPracticar(SceneContext& ctx);

}  // namespace scene
