/*
 * Draws rounded rectangles, outlines and check marks by blending cached coverage textures and
 * filling the straight parts as plain rects. A public draw call clamps its geometry, then asks
 * Corner or CheckMark for a texture; these look in their TextureBudget first and run Coverage only
 * on a miss. Lookups and inserts are stamped with frame_, and textures stamped with the current
 * frame are not evicted, so EndFrame has to be called after each frame for the budget to take
 * hold. The renderer is borrowed and must outlive the cache, whose stores destroy their textures.
 */
#include "platform/sdl/ShapeCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace plat::sdl {
namespace {

// Shapes larger than this are drawn at this size at most (a corner never needs more).
constexpr int kMaxShapePixels = 1024;

float Clamp01(float v) {
    return std::clamp(v, 0.0F, 1.0F);
}

// The order matches a pixel of SDL_PIXELFORMAT_ARGB8888, so the result serves both as cache key
// and as pixel colour: a 255, r 16, g 32, b 48 gives 0xFF102030.
std::uint32_t Pack(SDL_Color c) {
    return (static_cast<std::uint32_t>(c.a) << 24) | (static_cast<std::uint32_t>(c.r) << 16) |
           (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}

// Distance from p to the segment a-b.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax;
    const float dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    // t is the place of the nearest point along a-b, held to 0..1 so that it stays on the segment.
    // A segment of no length takes t = 0, which avoids dividing by zero and measures to a.
    const float t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0F, 1.0F) : 0.0F;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

ShapeCache::ShapeCache(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), corners_(budgetBytes / 2), checks_(budgetBytes / 2) {}

// Calls cover at every pixel and stores the result, times the colour's alpha, as the pixel's
// alpha. cover is not used after the return, so its lambda may capture locals by reference.
SDL_Texture* ShapeCache::Coverage(int w, int h, SDL_Color color, const std::function<float(float, float)>& cover) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    // The colour is not multiplied by alpha, since SDL_BLENDMODE_BLEND does that when the texture
    // is drawn.
    const std::uint32_t rgb = Pack(color) & 0x00FFFFFFU;
    SDL_LockSurface(surface);
    for (int y = 0; y < h; ++y) {
        // pitch counts bytes and may exceed 4 * w, so the row is found in bytes before the cast to
        // pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < w; ++x) {
            // Sampled at the pixel's centre, hence the 0.5; cover may return values outside 0..1.
            const float c = Clamp01(cover(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F));
            const auto alpha = static_cast<Uint32>(std::lround(c * static_cast<float>(color.a)));
            row[x] = (alpha << 24) | rgb;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

SDL_Texture* ShapeCache::Corner(int radius, int width, SDL_Color color) {
    const auto key = std::make_tuple(radius, width, Pack(color));
    // A null kept means not cached, while a null *kept is a creation that failed earlier; that one
    // is returned as it is and not tried again while its entry stays.
    if (SDL_Texture* const* kept = corners_.Find(key, frame_)) {
        return *kept;
    }
    const auto r = static_cast<float>(radius);
    const auto inner = static_cast<float>(radius - width);
    SDL_Texture* texture = Coverage(2 * radius, 2 * radius, color, [r, inner, width](float x, float y) {
        // d is the distance from the disc's centre at (r, r). Coverage falls from 1 to 0 over the
        // one pixel around the edge: with radius 10 and width 2, d = 9 gives 1, while d = 10 and d
        // = 8 both give 0.5.
        const float d = std::hypot(r - x, r - y);
        const float outer = Clamp01(r - d + 0.5F);
        // Width 0 needs its own case: inner would equal r and the disc would be subtracted from
        // itself, leaving nothing.
        if (width == 0 || inner <= 0) {
            return outer;
        }
        return outer - Clamp01(inner - d + 0.5F);
    });
    return *corners_.Insert(key, texture, texture, 2 * radius, 2 * radius, frame_);
}

SDL_Texture* ShapeCache::CheckMark(int size, SDL_Color color) {
    const auto key = std::make_pair(size, Pack(color));
    if (SDL_Texture* const* kept = checks_.Find(key, frame_)) {
        return *kept;
    }
    const auto s = static_cast<float>(size);
    constexpr std::array<float, 6> kPoints = {0.22F, 0.53F, 0.42F, 0.72F, 0.79F, 0.31F};
    // Half the stroke's thickness, with a floor that keeps small marks visible: size 24 gives 1.8
    // pixels, size 10 gives 0.8 instead of 0.75.
    const float half = std::max(0.8F, 0.075F * s);
    SDL_Texture* texture = Coverage(size, size, color, [s, half, &kPoints](float x, float y) {
        // Taking the nearer of the two strokes joins them in one shape with a round joint, so no
        // pixel is counted twice where they meet.
        const float d = std::min(SegmentDistance(x, y, kPoints[0] * s, kPoints[1] * s, kPoints[2] * s, kPoints[3] * s),
                                 SegmentDistance(x, y, kPoints[2] * s, kPoints[3] * s, kPoints[4] * s, kPoints[5] * s));
        return half - d + 0.5F;
    });
    return *checks_.Insert(key, texture, texture, size, size, frame_);
}

void ShapeCache::FillRect(int x, int y, int w, int h, SDL_Color color) {
    // Callers rely on this for parts that vanish: a 20 x 20 rect with radius 10 has a middle 0
    // wide and sides 0 high.
    if (w <= 0 || h <= 0) {
        return;
    }
    // An opaque fill needs no blending, which the software renderer does pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(renderer_, &rect);
}

// Copies each quadrant of the disc, unscaled, to its corner of r. radius must be the one the
// texture was made with, and at and from must list the corners in the same order.
void ShapeCache::Corners(const PixelRect& r, int radius, SDL_Texture* corner) {
    if (corner == nullptr) {
        return;
    }
    const std::array<SDL_Rect, 4> at = {SDL_Rect{r.x, r.y, radius, radius},
                                        SDL_Rect{r.x + r.w - radius, r.y, radius, radius},
                                        SDL_Rect{r.x, r.y + r.h - radius, radius, radius},
                                        SDL_Rect{r.x + r.w - radius, r.y + r.h - radius, radius, radius}};
    const std::array<SDL_Rect, 4> from = {SDL_Rect{0, 0, radius, radius}, SDL_Rect{radius, 0, radius, radius},
                                          SDL_Rect{0, radius, radius, radius},
                                          SDL_Rect{radius, radius, radius, radius}};
    for (std::size_t i = 0; i < at.size(); ++i) {
        SDL_RenderCopy(renderer_, corner, &from[i], &at[i]);
    }
}

void ShapeCache::FillRounded(const PixelRect& r, int radius, SDL_Color color) {
    if (r.Empty() || color.a == 0) {
        return;
    }
    // At most half the shorter side, so that the quadrants cannot overlap: a 30 x 11 rect with
    // radius 8 gets 5.
    const int rad = std::clamp(radius, 0, std::min({r.w / 2, r.h / 2, kMaxShapePixels}));
    if (rad == 0) {
        FillRect(r.x, r.y, r.w, r.h, color);
        return;
    }
    Corners(r, rad, Corner(rad, 0, color));
    // The three rects and the corner squares tile r without overlap, as a translucent colour would
    // show darker where it was blended twice. For 100 x 40 and radius 8 the middle is 84 x 40 and
    // each side 8 x 24.
    FillRect(r.x + rad, r.y, r.w - 2 * rad, r.h, color);
    FillRect(r.x, r.y + rad, rad, r.h - 2 * rad, color);
    FillRect(r.x + r.w - rad, r.y + rad, rad, r.h - 2 * rad, color);
}

void ShapeCache::OutlineRounded(const PixelRect& r, int radius, int width, SDL_Color color) {
    if (r.Empty() || color.a == 0 || width <= 0) {
        return;
    }
    // A rect one pixel wide or high gives 0 here, and nothing is drawn.
    const int w = std::min(width, std::min(r.w, r.h) / 2);
    const int rad = std::clamp(radius, 0, std::min({r.w / 2, r.h / 2, kMaxShapePixels}));
    if (w <= 0) {
        return;
    }
    if (rad > 0) {
        Corners(r, rad, Corner(rad, w, color));
    }
    FillRect(r.x + rad, r.y, r.w - 2 * rad, w, color);
    FillRect(r.x + rad, r.y + r.h - w, r.w - 2 * rad, w, color);
    FillRect(r.x, r.y + rad, w, r.h - 2 * rad, color);
    FillRect(r.x + r.w - w, r.y + rad, w, r.h - 2 * rad, color);
}

void ShapeCache::Check(const PixelRect& r, SDL_Color color) {
    const int size = std::min({r.w, r.h, kMaxShapePixels});
    if (size <= 0 || color.a == 0) {
        return;
    }
    SDL_Texture* mark = CheckMark(size, color);
    if (mark == nullptr) {
        return;
    }
    // The mark is the largest square that fits, centred: in a 30 x 20 rect it is 20 x 20, moved 5
    // to the right.
    const SDL_Rect at{r.x + (r.w - size) / 2, r.y + (r.h - size) / 2, size, size};
    SDL_RenderCopy(renderer_, mark, nullptr, &at);
}

}  // namespace plat::sdl
