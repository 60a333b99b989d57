#pragma once

#include <cstdint>

#include "platform/ScreenScript.h"

namespace plat {
class Toggle;
}

// A cell toggle: bound to the Activo flag of its cell's interval; every change
// rechecks the cell's column, its row and the all toggle.
class ActivarDesactivarToggle_UI : public plat::Script<ActivarDesactivarToggle_UI> {
public:
    plat::Toggle* toggleActivar = nullptr;
    std::int32_t indiceIntervalo = 0;

    void Start() override;
    void ValueChangeCheck();
};
