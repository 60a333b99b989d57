#pragma once

#include "platform/Geometry.h"
#include "platform/Listeners.h"
#include "platform/Widget.h"

namespace plat {

// A horizontal slider with a value clamped to [minValue, maxValue]; with
// wholeNumbers the value is rounded to an integer. Listeners run only on a change.
class Slider : public Widget {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Color trackColor{0.85F, 0.86F, 0.88F, 1};
    Color fillColor{0.2F, 0.45F, 0.55F, 1};
    Color handleColor{1, 1, 1, 1};
    // Drawn in a band of this height across the middle of the rect (0: the whole
    // rect), so the rect a finger drags in can be taller than the track it sees.
    float drawHeight = 0;
    Listeners<float> onValueChanged;

    [[nodiscard]] float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { value_ = Constrain(value); }
    // The value a pointer at x means on a slider drawn over rect.
    [[nodiscard]] float ValueAt(const Rect& rect, float x) const;
    // 0..1 position of the handle.
    [[nodiscard]] float Fraction() const;

private:
    [[nodiscard]] float Constrain(float value) const;
    float value_ = 0;
};

}  // namespace plat
