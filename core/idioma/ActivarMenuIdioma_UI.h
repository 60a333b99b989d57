#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// On the language button: opens the language panel.
class ActivarMenuIdioma_UI : public plat::Script<ActivarMenuIdioma_UI> {
public:
    plat::UiNode* panelIdioma = nullptr;

    void Start() override;
    void ActivarMenuIdioma();
};
