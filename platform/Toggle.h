#pragma once

#include "platform/Geometry.h"
#include "platform/Listeners.h"
#include "platform/Widget.h"

namespace plat {

enum class ToggleStyle { Checkbox, Switch };

// An on/off control. Setting the other state runs the listeners at once (also on
// an inactive node); setting the same state runs nothing.
class Toggle : public Widget {
public:
    bool interactable = true;
    ToggleStyle style = ToggleStyle::Checkbox;
    Color onColor{0.2F, 0.45F, 0.55F, 1};
    Color offColor{0.85F, 0.86F, 0.88F, 1};
    Color markColor{1, 1, 1, 1};
    // An unchecked box is drawn as its on colour at this opacity over the off fill:
    // softer than the checked box, still a visible edge (3:1) against what is behind it.
    static constexpr float kOutlineAlpha = 0.8F;
    // Drawn in a band of this height across the middle of the rect (0: the whole
    // rect), so the rect a finger hits can be larger than the box it sees.
    float drawHeight = 0;
    Listeners<bool> onValueChanged;

    [[nodiscard]] bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    // Sets the state without notifying: only for authoring a scene.
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

private:
    bool isOn_ = false;
};

}  // namespace plat
