#pragma once

#include <functional>
#include <string>

namespace plat {

class TextLabel;

// How tall a text is, wrapped at a width, at a font size, all in reference units.
// The fonts live in a backend, which installs the measure; without one the layout
// keeps every authored height.
class TextMeasure {
public:
    using Fn = std::function<float(const std::string& text, float size, bool bold, float width)>;

    static void Install(Fn fn);
    [[nodiscard]] static bool Installed();
    // The height the label's text takes at the chosen text size (TextScale) within
    // that width; 0 for an empty text, a label that does not wrap, or no measure.
    [[nodiscard]] static float Height(const TextLabel& label, float width);
};

}  // namespace plat
