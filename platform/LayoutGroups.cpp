/*
 * Clamps a scroll offset to the part of the content that overflows the view, and turns that offset
 * into the rect of the bar's thumb.
 */
#include "platform/LayoutGroups.h"

#include <algorithm>

namespace plat {

void ScrollView::ScrollBy(float dy, float contentHeight, float viewportHeight) {
    const float maxOffset = std::max(0.0F, contentHeight - viewportHeight);
    offset = std::clamp(offset + dy, 0.0F, maxOffset);
}

Rect ScrollView::Thumb(const Rect& view, float contentHeight, const Rect& room) const {
    const float shown = view.h - bottomInset;
    if (contentHeight <= view.h + 0.5F || shown <= 0) {
        return {};
    }
    // A view of 400 without inset over content of 1600 gives a thumb of 100. The least length is
    // itself capped at shown, since clamp needs a lower bound no greater than the upper.
    const float length = std::clamp(shown * view.h / contentHeight, std::min(kIndicatorMinLength, shown), shown);
    const float travel = shown - length;
    const float at = travel * std::clamp(offset / (contentHeight - view.h), 0.0F, 1.0F);
    const float outside = view.x + view.w + kIndicatorGap;
    const float x =
        outside + kIndicatorWidth <= room.x + room.w ? outside : view.x + view.w - kIndicatorGap - kIndicatorWidth;
    return {x, view.y + at, kIndicatorWidth, length};
}

}  // namespace plat
