#pragma once

#include <cstdint>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// On every panel that takes part in navigation: where back leads from it.
class ValoresPanel : public plat::Script<ValoresPanel> {
public:
    plat::UiNode* panelAnterior = nullptr;
    std::int32_t teoriaActiva = -1;
};
