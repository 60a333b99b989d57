#pragma once

#include "platform/Geometry.h"
#include "platform/ScreenScript.h"

// On the two mark templates: a checked question tile takes the colours of its
// mark (fill and outline), so right and wrong read at a glance. While the own
// answers are shown, a wrong tile also names the interval that was asked, in
// smaller type under its label (the mark's child "Pedido").
class MarcaPregunta : public plat::Script<MarcaPregunta> {
public:
    plat::Color relleno;
    plat::Color borde;
    float anchoBorde = 0;

    void Start() override;
};
