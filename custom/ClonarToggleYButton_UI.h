#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// On the interval grid: 20 rows of 5; columns 2 to 4 of rows 1 to 19 are the
// cells, each named by its interval's index. Gives every cell its toggle and its
// preview play button, once.
class ClonarToggleYButton_UI : public plat::Script<ClonarToggleYButton_UI> {
public:
    plat::UiNode* toggleClonar = nullptr;
    plat::UiNode* buttonClonar = nullptr;

    void Start() override;
};
