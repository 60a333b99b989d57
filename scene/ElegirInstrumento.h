#pragma once

#include <string>

#include "platform/ScreenScript.h"

// One of the instruments on the settings panel (or "a different one each
// question"), a toggle that is on while it is the one chosen: switching it on
// chooses it (and saves it), switching the chosen one off is not possible, as
// with radio buttons.
class ElegirInstrumento : public plat::Script<ElegirInstrumento> {
public:
    std::string instrumento = "piano";

    void Update() override;

private:
    // The state it was left in last frame: a change since is the student's.
    bool dejado_ = false;
};
