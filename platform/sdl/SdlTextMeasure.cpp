#include "platform/sdl/SdlTextMeasure.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/TextMeasure.h"
#include "platform/sdl/WordsFit.h"

namespace plat::sdl {
namespace {

std::shared_ptr<SdlTextMeasure>& Shared() {
    static std::shared_ptr<SdlTextMeasure> shared;
    return shared;
}

// Measured lengths are kept per text; a long run of changing texts starts afresh.
constexpr std::size_t kMostKept = 4096;

}  // namespace

void SdlTextMeasure::Install(float pixelsPerUnit) {
    if (!Shared()) {
        Shared() = std::make_shared<SdlTextMeasure>();
    }
    SetScale(pixelsPerUnit);
    TextMeasure::Install([m = Shared()](const std::string& text, float size, bool bold, float width) {
        return m->Height(text, size, bold, width);
    });
}

void SdlTextMeasure::SetScale(float pixelsPerUnit) {
    if (Shared() && pixelsPerUnit > 0 && pixelsPerUnit != Shared()->scale_) {
        Shared()->scale_ = pixelsPerUnit;
        Shared()->heights_.clear();
    }
}

float SdlTextMeasure::Height(const std::string& text, float size, bool bold, float width) {
    // As the renderer rounds them; a pixel less of width, since its edges are rounded on their own.
    const int chosen = std::max(1, static_cast<int>(std::lround(size * scale_)));
    const int wrap = std::max(1, static_cast<int>(std::lround(width * scale_)) - 1);
    const auto key = std::make_tuple(text, chosen, bold, wrap);
    auto it = heights_.find(key);
    if (it == heights_.end()) {
        // Smaller where a word is wider than the box, in the renderer's steps.
        int pixels = chosen;
        while (pixels > 1 && !WordsFit(fonts_, text, pixels, bold, wrap)) {
            pixels = pixels * 7 / 8;
        }
        int h = 0;
        if (TTF_Font* font = fonts_.Get(pixels, bold)) {
            if (SDL_Surface* s = TTF_RenderUTF8_Solid_Wrapped(font, text.c_str(), SDL_Color{0, 0, 0, 255},
                                                              static_cast<Uint32>(wrap))) {
                h = s->h;
                SDL_FreeSurface(s);
            }
        }
        if (heights_.size() >= kMostKept) {
            heights_.clear();
        }
        it = heights_.emplace(key, h).first;
    }
    // A pixel more, for the rounding of the rect's edges.
    return it->second == 0 ? 0.0F : static_cast<float>(it->second + 1) / scale_;
}

}  // namespace plat::sdl
