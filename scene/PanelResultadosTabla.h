#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The results grid "Panel-ResultadosTabla": right and wrong counts of every
// interval in the layout of the interval grid. Needs the custom panel (its column
// captions are shown here too). Registers Panel-ResultadosTabla and Tabla-Resultados.
void BuildPanelResultadosTabla(SceneContext& ctx);

}  // namespace scene
