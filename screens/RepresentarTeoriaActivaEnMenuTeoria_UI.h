#pragma once

#include "platform/Geometry.h"
#include "platform/ScreenScript.h"

// On the theory menu: marks the entry of the page read last, when the menu first
// shows and after every page switch.
class RepresentarTeoriaActivaEnMenuTeoria_UI : public plat::Script<RepresentarTeoriaActivaEnMenuTeoria_UI> {
public:
    plat::Color teoriaActivaColor{1, 1, 1, 1};
    plat::Color teoriaNoActivaColor{1, 1, 1, 1};

    void Start() override;
    void Update() override;

private:
    void Representar();
};
