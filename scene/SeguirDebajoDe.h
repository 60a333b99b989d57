#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// Keeps its node right under the last row of a scrolling area's content, or
// under the area itself when the rows fill it: no empty band lies between the
// question tiles and the score that follows them.
class SeguirDebajoDe : public plat::Script<SeguirDebajoDe> {
public:
    plat::UiNode* area = nullptr;
    plat::UiNode* contenido = nullptr;
    float hueco = 0;
    // Set by a layout that gives the node a place of its own (the landscape one).
    bool quieto = false;

    void Update() override;
};
