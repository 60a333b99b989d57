#pragma once

#include "platform/ScreenScript.h"

namespace historial {

// On the root beside the singing exercise: at the first frame, what a killed run
// left pending of the sung questions goes into the history.
class EnlaceCanto : public plat::Script<EnlaceCanto> {
public:
    void OnLoad() override;
    void Start() override;
};

}  // namespace historial
