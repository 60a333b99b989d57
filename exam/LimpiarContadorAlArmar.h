#pragma once

#include "platform/ScreenScript.h"

// On the question counter: an armed exam (new exam or level choice) clears what
// the last exam's playback left there, so no message of the old exam stays.
class LimpiarContadorAlArmar : public plat::Script<LimpiarContadorAlArmar> {
public:
    void Update() override;
};
