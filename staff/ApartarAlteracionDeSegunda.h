#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// On a staff after CargarEjemploX: in a chord holding a second, the upper note
// stands beside the lower one, so its accidental moves left of the lower note
// instead of covering it.
class ApartarAlteracionDeSegunda : public plat::Script<ApartarAlteracionDeSegunda> {
public:
    // The note template the staff's notes are copies of.
    plat::UiNode* redonda = nullptr;
    // Further room to the left, past the lower note's ledger line.
    float separacionExtra = 0;

    void Start() override;
};
