#pragma once

#include "platform/ScreenScript.h"

// The volume slider on the settings panel: a move sets (and saves) the volume,
// which it shows otherwise.
class ElegirVolumen : public plat::Script<ElegirVolumen> {
public:
    void Start() override;
    void Update() override;
};
