#pragma once

#include <cstdint>
#include <vector>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// The keyboard help: F1 (or ?) shows, over everything, the keys of the panel in
// front; F1 again, Escape or its button closes it. On the root, so that it sees
// Escape before the back key of the panels does.
class AyudaTeclado : public plat::Script<AyudaTeclado> {
public:
    // A text of the overlay, and the panel it belongs to (none: every panel).
    struct Linea {
        plat::UiNode* texto = nullptr;
        std::int32_t indice = 0;
        plat::UiNode* panel = nullptr;
    };

    plat::UiNode* ayuda = nullptr;   // the overlay
    plat::UiNode* cerrar = nullptr;  // its close button
    std::vector<Linea> lineas;

    void Start() override;
    void Update() override;

private:
    void Mostrar(bool visible);
};
