#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/TextureBudget.h"

namespace plat::sdl {

// Anti-aliased shapes SDL2 has no primitive for: rounded rectangles (filled or
// outlined), circles and a check mark. Corners and marks are coverage textures
// made once per pixel size and colour (the palette is small), so drawing them is
// a plain blend without per-pixel colour modulation; straight parts are filled
// rects. The textures are kept under a budget of bytes, half for corners, half for marks.
class ShapeCache {
public:
    // 2 MB: the corners and marks of the palette at the sizes of any window.
    static constexpr std::size_t kDefaultBudget = std::size_t{2} << 20;

    explicit ShapeCache(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudget);

    void FillRounded(const PixelRect& r, int radius, SDL_Color color);
    // An outline of the given width inside the rect's edge.
    void OutlineRounded(const PixelRect& r, int radius, int width, SDL_Color color);
    void Check(const PixelRect& r, SDL_Color color);

    // Frames count how recently a texture was drawn.
    void EndFrame() { ++frame_; }
    [[nodiscard]] std::size_t TextureCount() const { return corners_.Size() + checks_.Size(); }
    [[nodiscard]] std::size_t Bytes() const { return corners_.Bytes() + checks_.Bytes(); }

private:
    // The four corners of that radius as one disc; width 0 is filled, else a ring.
    SDL_Texture* Corner(int radius, int width, SDL_Color color);
    SDL_Texture* CheckMark(int size, SDL_Color color);
    SDL_Texture* Coverage(int w, int h, SDL_Color color, const std::function<float(float, float)>& cover);
    void Corners(const PixelRect& r, int radius, SDL_Texture* corner);
    void FillRect(int x, int y, int w, int h, SDL_Color color);

    SDL_Renderer* renderer_;
    TextureBudget<std::tuple<int, int, std::uint32_t>, SDL_Texture*> corners_;
    TextureBudget<std::pair<int, std::uint32_t>, SDL_Texture*> checks_;
    std::uint64_t frame_ = 0;
};

}  // namespace plat::sdl
