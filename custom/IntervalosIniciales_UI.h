#pragma once

#include <string>
#include <vector>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// The custom panel's starter set for a record with no interval switched on:
// Button-Iniciales takes the place of "Practise what you miss" (there is nothing
// to miss yet) and switches on M2, P5 and P8 up through the grid's cell toggles, as
// taps would. It saves nothing: the save button does. On the panel, so it runs
// while the two buttons come and go.
class IntervalosIniciales_UI : public plat::Script<IntervalosIniciales_UI> {
public:
    plat::UiNode* padre = nullptr;           // the interval grid
    plat::UiNode* botonIniciales = nullptr;  // Button-Iniciales
    plat::UiNode* botonFallos = nullptr;     // Button-PracticarFallos, hidden meanwhile

    static const std::vector<std::string>& Iniciales();

    void Start() override;
    void Update() override;
    void Activar();
};
