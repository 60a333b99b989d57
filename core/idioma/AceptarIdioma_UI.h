#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// On the close button of the language panel; the back key closes it too.
class AceptarIdioma_UI : public plat::Script<AceptarIdioma_UI> {
public:
    plat::UiNode* panelIdioma = nullptr;

    void Start() override;
    void Update() override;
    void AceptarIdioma();
};
