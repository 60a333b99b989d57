#pragma once

#include <cstdint>

#include "platform/ScreenScript.h"

namespace plat {
class Toggle;
}

// A row or column toggle of the interval grid. It switches the cells on its walk
// (children indiceReferencia, + desplazamiento, ... below indiceFinCiclo) and is
// rechecked from the record whenever one of them changes; while actualizarTodos
// is false, a change of its own is not passed on.
class ActivarDesactivarToggleFilasColumnas_UI : public plat::Script<ActivarDesactivarToggleFilasColumnas_UI> {
public:
    plat::Toggle* toggleActivar = nullptr;
    std::int32_t indiceReferencia = 0;
    std::int32_t desplazamiento = 1;
    std::int32_t indiceFinCiclo = 0;
    bool actualizarTodos = false;

    void Start() override;
    void ValueChangeCheck();
    void ChequearToggleFilasColumnas();
};
