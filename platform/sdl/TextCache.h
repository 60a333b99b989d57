#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/TextLabel.h"
#include "platform/sdl/FontCache.h"

namespace plat::sdl {

// A rendered text in its colour on transparent (a label's alpha is applied when it is drawn).
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
};

// Text textures kept across frames, so that a label is rasterised once and not
// every frame. A texture not drawn for a while is released. The colour is part of
// the texture: blending a ready-coloured texture is the software renderer's fast path.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontCache& fonts);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // wrapWidth 0 breaks lines only at newlines. Null when there is nothing to draw.
    const TextTexture* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign align,
                           SDL_Color color);
    void EndFrame();

    [[nodiscard]] std::uint64_t Created() const { return created_; }
    [[nodiscard]] std::size_t Size() const { return entries_.size(); }

private:
    using Key = std::tuple<std::string, int, bool, int, HAlign, std::uint32_t>;
    struct Entry {
        TextTexture text;
        std::uint64_t lastUsed = 0;
    };
    void ReleaseUnusedSince(std::uint64_t frame);
    TextTexture Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign align, SDL_Color color);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t created_ = 0;
};

}  // namespace plat::sdl
