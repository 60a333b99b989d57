#pragma once

#include "platform/ScreenScript.h"

// On the answer grid: outlines the answer button of the current answer, so the
// user sees which interval the next tapped question will get.
class ResaltarRespuestaActual : public plat::Script<ResaltarRespuestaActual> {
public:
    void Update() override;
};
