#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The theory section under the node "Teoria": the menu panel "Panel-Teoria" at
// child 0 (the menu "Menu-Teoria" with the entries "Ir-Teoria-1" to
// "Ir-Teoria-13" and the two link buttons), the pages "Teoria-1" to "Teoria-13"
// at children 1 to 13, each with an empty area "Pentagrama" for its staff
// examples, and the navigation bar "NavegacionTeoria" last. Adds "Ir-Teoria" to
// the home panel's buttons. Registers Panel-Teoria, Teoria-1 ... Teoria-13,
// their Pentagrama areas as "Pentagrama-1" ... "Pentagrama-13", and NavegacionTeoria.
void BuildPanelTeoria(SceneContext& ctx);

}  // namespace scene
