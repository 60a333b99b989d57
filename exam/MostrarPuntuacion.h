#pragma once

#include "platform/ScreenScript.h"

// On the score of the answer panel: the right answers of the last check over
// the questions asked, as "4 / 5".
class MostrarPuntuacion : public plat::Script<MostrarPuntuacion> {
public:
    void Update() override;
};
