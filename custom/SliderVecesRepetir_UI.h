#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
class Slider;
}  // namespace plat
class SliderTiempo_UI;

// The repetitions slider: how often one exam may be heard, written to the record
// as it moves. After a language change it rewrites both slider labels.
class SliderVecesRepetir_UI : public plat::Script<SliderVecesRepetir_UI> {
public:
    plat::Slider* vecesRepetirSlider = nullptr;
    plat::UiNode* vecesRepetir = nullptr;
    plat::UiNode* sliderTiempo = nullptr;
    SliderTiempo_UI* stScript = nullptr;

    void Start() override;
    void Update() override;
    void ValueChangeCheck();
    void GestionarValorDeSlider_UI();
};
