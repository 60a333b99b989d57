#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/Widget.h"

namespace plat {

// A filled shape (or a picture from assets when sprite is set) covering the node's rect.
// With raycastTarget it catches taps, so a panel background blocks what lies under it.
class Image : public Widget {
public:
    Color color{1, 1, 1, 1};
    std::string sprite;
    float cornerRadius = 0;
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;
    bool raycastTarget = true;
};

}  // namespace plat
