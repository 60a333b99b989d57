#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Geometry.h"

namespace plat {

// The colours as drawn. The tree is authored in one palette; another theme maps
// each of its colours to its counterpart when it is drawn, so every panel, every
// script's colour and every later change follow the theme at once, with no
// node rebuilt. A colour is matched by its 8-bit RGB, its alpha is kept; a colour
// the theme does not name is drawn as authored.
class Palette {
public:
    using Pairs = std::vector<std::pair<Color, Color>>;

    // Draws each first colour as its second; an empty list draws as authored.
    static void Set(const Pairs& pairs);
    [[nodiscard]] static bool Authored();
    [[nodiscard]] static Color Drawn(const Color& c);

private:
    static std::unordered_map<std::uint32_t, Color>& Map();
};

}  // namespace plat
