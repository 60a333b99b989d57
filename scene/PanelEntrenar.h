#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The answer panel "Panel-Entrenar": question buttons in a scrolling area, the
// answer grid (one cell per catalogue interval), the check and new-exam buttons,
// the right/wrong counts and the message of the after-check views. Built after
// the listening panel, whose listen and respond buttons it wires to itself.
// Registers Panel-Entrenar, Grid-Preguntas and Grid-Respuestas.
void BuildPanelEntrenar(SceneContext& ctx);

// Cells of the answer grid: as many as the shipped interval catalogue has entries.
inline constexpr int kCeldasRespuesta = 57;

}  // namespace scene
