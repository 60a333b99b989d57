#pragma once

#include <cstdint>

#include "platform/ScreenScript.h"

// One of the text sizes on the settings panel, a toggle that is on while its size
// is the one in use: switching it on chooses it (and saves it), switching the size
// in use off is not possible, as with radio buttons.
class ElegirTamanoTexto : public plat::Script<ElegirTamanoTexto> {
public:
    std::int32_t porcentaje = 100;

    void Update() override;

private:
    // The state it was left in last frame: a change since is the student's.
    bool dejado_ = false;
};
