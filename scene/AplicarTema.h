#pragma once

#include "platform/ScreenScript.h"

// On the root: draws every panel in the theme the settings hold (Theme::UseDark),
// when the tree is loaded and at once after every change.
class AplicarTema : public plat::Script<AplicarTema> {
public:
    void OnLoad() override;
    void Update() override;

private:
    void Seguir();
    bool oscuro_ = false;
    bool aplicado_ = false;
};
