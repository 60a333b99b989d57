#include "platform/LayoutGroups.h"

#include <algorithm>

namespace plat {

void ScrollView::ScrollBy(float dy, float contentHeight, float viewportHeight) {
    const float maxOffset = std::max(0.0F, contentHeight - viewportHeight);
    offset = std::clamp(offset + dy, 0.0F, maxOffset);
}

Rect ScrollView::Thumb(const Rect& view, float contentHeight, const Rect& room) const {
    if (contentHeight <= view.h + 0.5F || view.h <= 0) {
        return {};
    }
    const float length = std::clamp(view.h * view.h / contentHeight, std::min(kBarMinLength, view.h), view.h);
    const float travel = view.h - length;
    const float at = travel * std::clamp(offset / (contentHeight - view.h), 0.0F, 1.0F);
    const float outside = view.x + view.w + kBarInset;
    const float x = outside + kBarWidth <= room.x + room.w ? outside : view.x + view.w - kBarInset - kBarWidth;
    return {x, view.y + at, kBarWidth, length};
}

}  // namespace plat
