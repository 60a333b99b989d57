#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
class Slider;
}  // namespace plat

// The tempo slider: the gap between the two notes of a melodic question, in
// tenths of a second, written to the record as it moves.
class SliderTiempo_UI : public plat::Script<SliderTiempo_UI> {
public:
    plat::Slider* tiempoSlider = nullptr;
    plat::UiNode* tiempo = nullptr;

    void Start() override;
    void ValueChangeCheck();
    void GestionarValorDeSlider_UI();
};
