#include "platform/LayoutGroups.h"

#include <algorithm>

namespace plat {

void ScrollView::ScrollBy(float dy, float contentHeight, float viewportHeight) {
    const float maxOffset = std::max(0.0F, contentHeight - viewportHeight);
    offset = std::clamp(offset + dy, 0.0F, maxOffset);
}

}  // namespace plat
