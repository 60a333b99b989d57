/*
 * Works out the reference frame for a window's pixel size and holds two process-wide frames, the
 * window's own and the one last laid out on, which are set independently.
 */
#include "platform/DesignFrame.h"

#include <algorithm>

namespace plat {
namespace {

Rect& CurrentFrame() {
    static Rect frame{0, 0, kReferenceWidth, kReferenceHeight};
    return frame;
}

Rect& FrameInUse() {
    static Rect frame{0, 0, kReferenceWidth, kReferenceHeight};
    return frame;
}

}  // namespace

Rect DesignFrame::For(int outputW, int outputH) {
    // At least one pixel each way keeps the divisions below from dividing by zero.
    const float w = static_cast<float>(std::max(outputW, 1));
    const float h = static_cast<float>(std::max(outputH, 1));
    if (w > h) {
        return {0, 0, kLandscapeWidth, std::clamp(kLandscapeWidth * h / w, kLandscapeHeight, kLandscapeMaxHeight)};
    }
    // A square output lands here too. 1000 x 2000 pixels give a height of 1080 * 2000 / 1000 =
    // 2160, within the limits.
    return {0, 0, kReferenceWidth, std::clamp(kReferenceWidth * h / w, kReferenceHeight, kPortraitMaxHeight)};
}

const Rect& DesignFrame::Current() {
    return CurrentFrame();
}

void DesignFrame::Set(const Rect& frame) {
    CurrentFrame() = frame;
}

const Rect& DesignFrame::InUse() {
    return FrameInUse();
}

void DesignFrame::Use(const Rect& frame) {
    FrameInUse() = frame;
}

}  // namespace plat
