#pragma once

#include <cstdint>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// On a staff node whose children are its positions: draws one example of the
// catalogue once, when the staff first shows.
class CargarEjemploX : public plat::Script<CargarEjemploX> {
public:
    plat::UiNode* redonda = nullptr;
    plat::UiNode* lineaAdicional = nullptr;
    std::int32_t posEjemploActivo = 0;
    float posInicialEnX = 0;

    void Start() override;
};
