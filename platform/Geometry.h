#pragma once

namespace plat {

// Screen coordinates: origin at the top left, y grows downwards, in reference
// units of the 1080x1920 portrait screen.
struct Vec2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    [[nodiscard]] Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    [[nodiscard]] Rect Intersect(const Rect& o) const;
    // The band of that height across the middle; the whole rect for a height of 0 or more than its own.
    [[nodiscard]] Rect MiddleBand(float height) const {
        return height <= 0 || height >= h ? *this : Rect{x, y + (h - height) / 2, w, height};
    }
    bool operator==(const Rect&) const = default;
};

// RGBA, each component from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    bool operator==(const Color&) const = default;
};

// The colours a button shows in each of its states.
struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96F, 0.96F, 0.96F, 1};
    Color pressed{0.78F, 0.78F, 0.78F, 1};
    Color disabled{0.78F, 0.78F, 0.78F, 0.5F};
    float colorMultiplier = 1;
    float fadeDuration = 0.1F;
    bool operator==(const ColorBlock&) const = default;
};

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

}  // namespace plat
