#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The note bank "Notas": one player per MIDI note from 36 to 96, child i playing
// note 36 + i and named by its number. Registered as "Notas".
void BuildNotas(SceneContext& ctx);

}  // namespace scene
