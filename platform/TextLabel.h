#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/Widget.h"

namespace plat {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A text on the screen, drawn inside its node's rect.
class TextLabel : public Widget {
public:
    std::string text;
    float fontSize = 44;
    Color color{0.13F, 0.15F, 0.19F, 1};
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    bool bold = false;
    bool raycastTarget = false;
};

}  // namespace plat
