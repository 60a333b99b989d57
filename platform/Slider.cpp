/*
 * Turns values and pointer positions into a constrained slider value and back into a handle
 * fraction.
 */
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

namespace plat {

float Slider::Constrain(float value) const {
    // Taking min and max of the bounds keeps std::clamp valid when minValue is larger than
    // maxValue.
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) {
        v = std::round(v);
    }
    return v;
}

void Slider::SetValue(float value) {
    const float v = Constrain(value);
    // Compared after constraining, so pushing past an end already reached notifies nobody.
    if (v == value_) {
        return;
    }
    value_ = v;
    onValueChanged.Invoke(&Node(), "onValueChanged", v);
}

float Slider::ValueAt(const Rect& whole, float x) const {
    // The handle travels inside the track, not over the rounded ends, as drawn.
    const Rect rect = whole.MiddleBand(drawHeight);
    // A 200 x 20 band has inset min(10, 50) = 10 and span 180, so a pointer 100 from its left
    // gives t = 0.5.
    const float inset = std::min(rect.h / 2, rect.w / 4);
    const float span = rect.w - 2 * inset;
    const float t = span > 0 ? std::clamp((x - rect.x - inset) / span, 0.0F, 1.0F) : 0.0F;
    return Constrain(minValue + t * (maxValue - minValue));
}

float Slider::Fraction() const {
    // Equal bounds would divide by zero below.
    if (maxValue == minValue) {
        return 0;
    }
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0F, 1.0F);
}

}  // namespace plat
