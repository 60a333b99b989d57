#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include "platform/sdl/Letterbox.h"

namespace plat::sdl {

// Anti-aliased shapes SDL2 has no primitive for: rounded rectangles (filled or
// outlined), circles and a check mark. Corners and marks are coverage textures
// made once per pixel size and colour (the palette is small), so drawing them is
// a plain blend without per-pixel colour modulation; straight parts are filled rects.
class ShapeCache {
public:
    explicit ShapeCache(SDL_Renderer* renderer);
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;
    ~ShapeCache();

    void FillRounded(const PixelRect& r, int radius, SDL_Color color);
    // An outline of the given width inside the rect's edge.
    void OutlineRounded(const PixelRect& r, int radius, int width, SDL_Color color);
    void Check(const PixelRect& r, SDL_Color color);

    [[nodiscard]] std::size_t TextureCount() const { return corners_.size() + checks_.size(); }

private:
    // The four corners of that radius as one disc; width 0 is filled, else a ring.
    SDL_Texture* Corner(int radius, int width, SDL_Color color);
    SDL_Texture* CheckMark(int size, SDL_Color color);
    SDL_Texture* Coverage(int w, int h, SDL_Color color, const std::function<float(float, float)>& cover);
    void Corners(const PixelRect& r, int radius, SDL_Texture* corner);
    void FillRect(int x, int y, int w, int h, SDL_Color color);

    SDL_Renderer* renderer_;
    std::map<std::tuple<int, int, std::uint32_t>, SDL_Texture*> corners_;
    std::map<std::pair<int, std::uint32_t>, SDL_Texture*> checks_;
};

}  // namespace plat::sdl
