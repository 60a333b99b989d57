#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The home panel's button "Ir-ExamenRapido" with the exam's stand-in route
// (ExamenRapido_UI); needs the home panel's button column and both exam panels.
void BuildRutaTemporalExamen(SceneContext& ctx);

}  // namespace scene
