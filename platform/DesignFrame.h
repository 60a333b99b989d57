#pragma once

#include "platform/Geometry.h"

namespace plat {

// The screen the tree is laid out on, in reference units. A window taller than
// wide gets the portrait frame, 1080 wide and at least 1920 tall (taller on
// taller windows, so lists get the extra height); a window wider than tall gets
// the landscape frame, 1920 wide and 1080 to 1440 tall. Either is scaled
// uniformly into the window; what its aspect leaves over becomes bars.
class DesignFrame {
public:
    static constexpr float kLandscapeWidth = 1920;
    static constexpr float kLandscapeHeight = 1080;
    static constexpr float kLandscapeMaxHeight = 1440;
    static constexpr float kPortraitMaxHeight = 2400;

    // The frame for an output of w x h pixels.
    static Rect For(int outputW, int outputH);
    [[nodiscard]] static bool Landscape(const Rect& frame) { return frame.w > frame.h; }

    // The frame of the window's shape, as the backend sets it (the portrait 1080 x 1920 until set).
    static const Rect& Current();
    static void Set(const Rect& frame);
    // The frame the tree was last laid out on, which drawing and hit-testing use:
    // the window's, or the portrait one while a panel without a landscape layout
    // is in front (App::LayoutNow chooses).
    static const Rect& InUse();
    static void Use(const Rect& frame);
    static constexpr Rect Portrait() { return {0, 0, kReferenceWidth, kReferenceHeight}; }
};

}  // namespace plat
