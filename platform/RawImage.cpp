/*
 * Works out a fade's alpha from the clock at each read instead of stepping it, so the color field
 * itself stays as set.
 */
#include "platform/RawImage.h"

#include <algorithm>

#include "platform/Routine.h"

namespace plat {

// A fade begun during another starts from the alpha reached by then, because CurrentColor is read
// before the fields change.
void RawImage::CrossFadeAlpha(float alpha, float duration, bool /*ignoreTimeScale*/) {
    // The app's clock is never scaled, so scaled and unscaled time are the same.
    fromAlpha_ = CurrentColor().a;
    toAlpha_ = alpha;
    fadeStart_ = Time::Unscaled();
    fadeDuration_ = duration;
    Time::AnimateUntil(fadeStart_ + std::max(0.0F, duration));
    fading_ = true;
}

Color RawImage::CurrentColor() const {
    Color c = color;
    if (!fading_) {
        return c;
    }
    const double elapsed = Time::Unscaled() - fadeStart_;
    // A duration of 0 or less jumps straight to the target and avoids the division. Once the time
    // is over t stays 1, so the target alpha persists.
    const float t = fadeDuration_ <= 0 ? 1.0F : static_cast<float>(std::clamp(elapsed / fadeDuration_, 0.0, 1.0));
    c.a = fromAlpha_ + (toAlpha_ - fromAlpha_) * t;
    return c;
}

Color RawImage::DrawColor() const {
    Color c = CurrentColor();
    c.a = std::clamp(c.a, 0.0F, 1.0F);
    return c;
}

}  // namespace plat
