#pragma once

#include <cstdint>

#include "platform/ScreenScript.h"

namespace plat {
class Toggle;
}

// The all toggle of the interval grid: on exactly when every interval of the
// record is on. Switching it sets the line toggles on its walk, which pass the
// change on to their cells.
class ActivarDesactivarToggleTodos_UI : public plat::Script<ActivarDesactivarToggleTodos_UI> {
public:
    plat::Toggle* toggleActivar = nullptr;
    std::int32_t indiceReferencia = 0;
    std::int32_t desplazamiento = 1;
    std::int32_t indiceFinCiclo = 0;
    bool actualizarTodos = false;

    void Start() override;
    void ValueChangeCheck();
    void ChequearToggleTodos();
};
