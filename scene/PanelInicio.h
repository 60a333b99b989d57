#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The home panel "Panel-Inicio", with the language button.
void BuildPanelInicio(SceneContext& ctx);
// The language panel, an overlay above every other panel: built last.
void BuildPanelIdiomas(SceneContext& ctx);

}  // namespace scene
