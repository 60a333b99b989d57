#pragma once

#include "platform/ScreenScript.h"
#include "results/VistaMostrada.h"

namespace plat {
class UiNode;
class TextLabel;
}  // namespace plat

// On the results list: child 0 is its heading, child i+1 the row of interval i.
// Redraws on request, only the switched-on intervals unless all are asked for.
class ClonarTextoResultadoACTIVOS_UI : public plat::Script<ClonarTextoResultadoACTIVOS_UI> {
public:
    plat::UiNode* textIdIntervalo = nullptr;
    plat::UiNode* textResultadoBIEN = nullptr;
    plat::UiNode* textResultadoMAL = nullptr;
    plat::TextLabel* textoTotalBien = nullptr;
    plat::TextLabel* textoTotalMal = nullptr;

    void Start() override;
    void Update() override;

private:
    VistaMostrada vista_;
};
