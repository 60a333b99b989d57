#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The results list "Panel-Resultados": the mode switch with its caption, the
// totals and one row per interval. Registers Panel-Resultados and Lista-Resultados.
void BuildPanelResultados(SceneContext& ctx);

}  // namespace scene
