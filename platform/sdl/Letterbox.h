#pragma once

#include "platform/Geometry.h"

namespace plat::sdl {

// A rectangle in output pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    [[nodiscard]] bool Empty() const { return w <= 0 || h <= 0; }
    [[nodiscard]] PixelRect Intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

// Maps the design frame of an output (DesignFrame::For: portrait for a tall
// output, landscape for a wide one) onto it: uniform scale, centred, with bars
// on the two sides that do not fit (never stretched).
class Letterbox {
public:
    // The output's design frame fitted into an output of w x h pixels.
    static Letterbox Fit(int outputW, int outputH);
    // A given design frame fitted into an output of w x h pixels.
    static Letterbox Fit(int outputW, int outputH, const Rect& design);

    [[nodiscard]] float Scale() const { return scale_; }
    // Where the reference screen lies in the output.
    [[nodiscard]] const PixelRect& Frame() const { return frame_; }
    // Edges are rounded on their own, so that rects that touch in reference
    // units touch in pixels too, without gaps or overlaps.
    [[nodiscard]] PixelRect ToPixels(const Rect& r) const;
    [[nodiscard]] int Length(float referenceUnits) const;
    // An output pixel position in reference units.
    [[nodiscard]] Vec2 ToReference(float px, float py) const;

private:
    float scale_ = 1;
    float offsetX_ = 0;
    float offsetY_ = 0;
    PixelRect frame_;
};

}  // namespace plat::sdl
