/*
 * Computes the overlap of two rectangles; disjoint or merely touching ones give a zero width or
 * height, never negative.
 */
#include "platform/Geometry.h"

#include <algorithm>

namespace plat {

Rect Rect::Intersect(const Rect& o) const {
    const float left = std::max(x, o.x);
    const float top = std::max(y, o.y);
    const float right = std::min(x + w, o.x + o.w);
    const float bottom = std::min(y + h, o.y + o.h);
    return {left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
}

}  // namespace plat
