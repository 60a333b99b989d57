#pragma once

#include <cstdint>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}
class GestionarRutinasPanelPersonalizar;

// The preview play button inside a cell of the interval grid; the cell's name is
// the catalogue index of its interval.
class ReproducirIntervalo_UI : public plat::Script<ReproducirIntervalo_UI> {
public:
    std::int32_t indiceIntervalo = 0;
    plat::UiNode* objetoRutinasPP = nullptr;
    GestionarRutinasPanelPersonalizar* gestionarRutinasPPScript = nullptr;

    void Start() override;
    void ReproducirIntervalo();
};
