#pragma once

#include "platform/ScreenScript.h"

// Names a question tile for a screen reader by what a sighted student sees on
// it: its number and the answer shown, then, once checked, right or wrong and
// the interval that was asked ("Question 3: M3 ↑, wrong, asked P5 ↑").
class NombrePregunta : public plat::Script<NombrePregunta> {
public:
    void Update() override;
};
