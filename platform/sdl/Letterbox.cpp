/*
 * Fits a design frame into an output with one scale and a centring offset, and converts between
 * reference units and pixels with them. Fit sets the scale and offsets first, because it then
 * calls ToPixels to place the frame.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/DesignFrame.h"

namespace plat::sdl {
namespace {

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const int left = std::max(x, o.x);
    const int top = std::max(y, o.y);
    const int right = std::min(x + w, o.x + o.w);
    const int bottom = std::min(y + h, o.y + o.h);
    // Rects that do not meet give a size of 0, not a negative one.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Letterbox Letterbox::Fit(int outputW, int outputH) {
    return Fit(outputW, outputH, DesignFrame::For(outputW, outputH));
}

Letterbox Letterbox::Fit(int outputW, int outputH, const Rect& design) {
    Letterbox box;
    // At least one pixel a side, so that an empty output does not make the scale 0, by which
    // ToReference divides.
    const float w = static_cast<float>(std::max(outputW, 1));
    const float h = static_cast<float>(std::max(outputH, 1));
    // The tighter side decides: a 400 x 300 design in 1000 x 600 gets min(2.5, 2) = 2, and the 200
    // pixels left across make offsetX_ 100.
    box.scale_ = std::min(w / design.w, h / design.h);
    box.offsetX_ = std::floor((w - design.w * box.scale_) / 2);
    box.offsetY_ = std::floor((h - design.h * box.scale_) / 2);
    box.frame_ = box.ToPixels(design);
    return box;
}

PixelRect Letterbox::ToPixels(const Rect& r) const {
    const int left = Round(r.x * scale_ + offsetX_);
    const int top = Round(r.y * scale_ + offsetY_);
    const int right = Round((r.x + r.w) * scale_ + offsetX_);
    const int bottom = Round((r.y + r.h) * scale_ + offsetY_);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

int Letterbox::Length(float referenceUnits) const {
    return Round(referenceUnits * scale_);
}

Vec2 Letterbox::ToReference(float px, float py) const {
    return {(px - offsetX_) / scale_, (py - offsetY_) / scale_};
}

}  // namespace plat::sdl
