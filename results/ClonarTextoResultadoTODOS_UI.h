#pragma once

#include "platform/ScreenScript.h"
#include "results/VistaMostrada.h"

namespace plat {
class UiNode;
}

// On the results grid: 20 rows of 5, the interval cells named by record position
// in columns 2 to 4 of rows 1 to 19. Each cell gets one label, "right - wrong".
class ClonarTextoResultadoTODOS_UI : public plat::Script<ClonarTextoResultadoTODOS_UI> {
public:
    plat::UiNode* textResultados = nullptr;

    void Start() override;
    void Update() override;

private:
    VistaMostrada vista_;
};
