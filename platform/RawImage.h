#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/Widget.h"

namespace plat {

// An image whose alpha can be cross-faded over time. Alpha may go above 1 (the
// fade target is free); drawing clamps it to 1.
class RawImage : public Widget {
public:
    Color color{1, 1, 1, 1};
    std::string texture;
    bool raycastTarget = true;
    float cornerRadius = 0;

    // Fades the alpha from its current value to alpha over duration seconds.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The colour at the current time, fade applied (alpha unclamped).
    [[nodiscard]] Color CurrentColor() const;
    // The colour as drawn: alpha clamped to [0, 1].
    [[nodiscard]] Color DrawColor() const;

private:
    bool fading_ = false;
    float fromAlpha_ = 1;
    float toAlpha_ = 1;
    double fadeStart_ = 0;
    float fadeDuration_ = 0;
};

}  // namespace plat
