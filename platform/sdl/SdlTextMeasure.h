#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/FontCache.h"

namespace plat::sdl {

// The layout's text measure (plat::TextMeasure) over the fonts the renderer draws
// with, at the output's pixels per reference unit, so a label given the height it
// measures is drawn at the chosen size, wrapped as measured.
class SdlTextMeasure {
public:
    // Installs the one measure; `pixelsPerUnit` is the output's scale.
    static void Install(float pixelsPerUnit);
    // The output's scale changed (a resized window).
    static void SetScale(float pixelsPerUnit);

    [[nodiscard]] float Height(const std::string& text, float size, bool bold, float width);

private:
    FontCache fonts_;
    float scale_ = 1;
    std::map<std::tuple<std::string, int, bool, int>, int> heights_;
};

}  // namespace plat::sdl
