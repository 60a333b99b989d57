#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// On the question-button container: one numbered button per question of the exam.
class ClonarButtonIntervalo_UI : public plat::Script<ClonarButtonIntervalo_UI> {
public:
    plat::UiNode* buttonAClonar = nullptr;

    void CargarElementosButtonIntervalo();
};
