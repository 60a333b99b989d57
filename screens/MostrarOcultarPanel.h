#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// On a button that opens another panel: it leaves the panel that holds the
// button's container (two levels up) and shows panelMostrar.
class MostrarOcultarPanel : public plat::Script<MostrarOcultarPanel> {
public:
    plat::UiNode* panelMostrar = nullptr;
    // panelMostrar is a theory page: it is opened as one.
    bool menuTeoria = false;
    // Found again on every click.
    plat::UiNode* panelOcultar = nullptr;

    void Start() override;
    void MostrarOcultarPanelX();
};
