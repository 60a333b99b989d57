#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The listening panel "Panel-Escuchar": level banner, message, question counter,
// the listen and respond buttons and the panel's routine manager. Needs "Notas".
// Registers Panel-Escuchar, Button-Escuchar, Button-Responder, Texto-Mensaje,
// Texto-Nivel and Rutinas-Escuchar (the node of the routine manager).
void BuildPanelEscuchar(SceneContext& ctx);

}  // namespace scene
