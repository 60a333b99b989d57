#pragma once

#include "platform/ScreenScript.h"

// The next arrow of the theory navigation bar; the bar's parent holds the pages.
class NavegarDerechaTeoria_UI : public plat::Script<NavegarDerechaTeoria_UI> {
public:
    void Start() override;
    void NavegarDerechaTeoria();
};
