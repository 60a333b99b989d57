#pragma once

namespace plat {
class UiNode;
}

namespace scene {

// The settings panel's singing section: the advanced tolerance switch
// (`Toggle-CantoAvanzado`), built into the section the panel made for it.
void BuildAjusteToleranciaCanto(plat::UiNode& seccion);

}  // namespace scene
