#pragma once

#include <cstdint>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// The custom panel's routine manager: single-interval previews play on it.
class GestionarRutinasPanelPersonalizar : public plat::Script<GestionarRutinasPanelPersonalizar> {
public:
    plat::UiNode* notas = nullptr;

    void ReproducirIntervalo(std::int32_t indiceIntervalo);
    void DetenerRutinas();
};
