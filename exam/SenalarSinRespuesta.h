#pragma once

#include "platform/ScreenScript.h"

// On the question-button template: a tap while no answer is chosen asks the help line to flash.
class SenalarSinRespuesta : public plat::Script<SenalarSinRespuesta> {
public:
    void Start() override;
};
