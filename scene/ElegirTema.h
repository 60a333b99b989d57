#pragma once

#include "platform/ScreenScript.h"

// The dark theme's switch on the settings panel: on while the settings hold the
// dark theme; flipping it chooses the other theme and saves it.
class ElegirTema : public plat::Script<ElegirTema> {
public:
    void Update() override;

private:
    // The state it was left in last frame: a change since is the student's.
    bool dejado_ = false;
};
