#pragma once

#include "platform/ScreenScript.h"

// The advanced singing switch on the settings panel: on while a sung interval must
// be within 25 cents to be right, off for the usual 50. Switching it saves it.
class ElegirToleranciaCanto : public plat::Script<ElegirToleranciaCanto> {
public:
    void Update() override;

private:
    // The state it was left in last frame: a change since is the student's.
    bool dejado_ = false;
    bool visto_ = false;
};
