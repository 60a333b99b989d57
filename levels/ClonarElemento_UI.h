#pragma once

#include "platform/Geometry.h"
#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
class TextLabel;
}  // namespace plat

// On the level container: builds the 40 level buttons once, then redraws their
// counts, the totals and the highlight whenever a refresh flag asks for it.
class ClonarElemento_UI : public plat::Script<ClonarElemento_UI> {
public:
    plat::UiNode* elementoAClonar = nullptr;
    plat::TextLabel* textoTotalBien = nullptr;
    plat::TextLabel* textoTotalMal = nullptr;
    plat::Color nivelActivoColor{};
    plat::Color nivelNoActivoColor{};

    void Start() override;
    void Update() override;
};
