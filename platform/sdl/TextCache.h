#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/TextLabel.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/TextureBudget.h"

namespace plat::sdl {

// A rendered text in its colour on transparent (a label's alpha is applied when it is drawn).
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
};

// Text textures kept across frames, so that a label is rasterised once and not
// every frame. They are kept under a budget of bytes, whatever the window's size:
// past it the least recently drawn go. The colour is part of the texture:
// blending a ready-coloured texture is the software renderer's fast path.
class TextCache {
public:
    // 4 MB: the texts of a page and those around it at any size; peak memory
    // after a tour of every page and language at 3840 x 2160 measured with it
    // (bench/README.md). A frame that needs more still gets all it draws.
    static constexpr std::size_t kDefaultBudget = std::size_t{4} << 20;

    TextCache(SDL_Renderer* renderer, FontCache& fonts, std::size_t budgetBytes = kDefaultBudget);

    // wrapWidth 0 breaks lines only at newlines. Null when there is nothing to draw.
    const TextTexture* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign align,
                           SDL_Color color);
    void EndFrame();

    [[nodiscard]] std::uint64_t Created() const { return created_; }
    [[nodiscard]] std::size_t Size() const { return entries_.Size(); }
    // Bytes of the textures kept (4 per pixel).
    [[nodiscard]] std::size_t Bytes() const { return entries_.Bytes(); }

private:
    using Key = std::tuple<std::string, int, bool, int, HAlign, std::uint32_t>;
    TextTexture Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign align, SDL_Color color);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    TextureBudget<Key, TextTexture> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t created_ = 0;
};

}  // namespace plat::sdl
