#pragma once

#include <string>

#include "platform/sdl/FontCache.h"

namespace plat::sdl {

// Whether every word of the text (split at spaces and newlines) is at most `width`
// pixels wide at that size: wrapping then breaks lines between words only. True
// without a font.
bool WordsFit(FontCache& fonts, const std::string& text, int pixelSize, bool bold, int width);

}  // namespace plat::sdl
