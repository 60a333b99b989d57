#pragma once

#include "platform/ScreenScript.h"

// A script whose per-frame hook does nothing (a placeholder for authored screens).
class TestScript : public plat::Script<TestScript> {
public:
    void Update() override {}
};
