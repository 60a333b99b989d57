#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The play controls laid over the checked question tiles, and their caption
// under the result counts. Needs the answer panel's question grid, the note
// bank and the listening panel's routines registered.
void BuildRepasoPreguntas(SceneContext& ctx, plat::UiNode& plantillas, plat::UiNode& bloqueResultado);

}  // namespace scene
