#pragma once

#include "platform/ScreenScript.h"

// On the language choices: outlines the button of the language in use.
class ResaltarIdiomaActual : public plat::Script<ResaltarIdiomaActual> {
public:
    void Update() override;
};
