#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The top menu bar "MenuSuperior": option 0 the back button "Button-Atras",
// option 1 the screenshot button "Button-Captura"; the node "Reglas-Menu" with
// the rules that show the bar and its options. Built after every panel, so the
// bar lies above them. Needs "Rutinas-Escuchar", "Rutinas-Personalizar" and
// "NavegacionTeoria".
void BuildMenuSuperior(SceneContext& ctx);

}  // namespace scene
