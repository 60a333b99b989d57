#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"

namespace plat::sdl {
namespace {

struct FitCase {
    int w;
    int h;
    PixelRect frame;
};

// The frame keeps the 9:16 shape and is centred; the rest are bars.
TEST(Letterbox, FitsThePortraitFrameWithoutStretching) {
    const FitCase cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},   // exact
        {540, 960, {0, 0, 540, 960}},       // half
        {1000, 960, {230, 0, 540, 960}},    // too wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // too tall: bars top and bottom
        {1920, 1080, {656, 0, 608, 1080}},  // landscape
    };
    for (const FitCase& c : cases) {
        const Letterbox box = Letterbox::Fit(c.w, c.h);
        EXPECT_EQ(box.Frame(), c.frame) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, PixelsMapBackToReferenceUnits) {
    const Letterbox box = Letterbox::Fit(1000, 960);
    const Vec2 centre = box.ToReference(500, 480);
    EXPECT_NEAR(centre.x, 540, 1);
    EXPECT_NEAR(centre.y, 960, 1);
    // A point in the left bar lies outside the reference screen.
    EXPECT_LT(box.ToReference(100, 480).x, 0);
}

// Rects that share an edge in reference units share it in pixels, at any scale.
TEST(Letterbox, TouchingRectsStayTouching) {
    const Letterbox box = Letterbox::Fit(333, 777);
    for (float x = 0; x < 1000; x += 37.3F) {
        const PixelRect left = box.ToPixels(Rect{0, 0, x, 10});
        const PixelRect right = box.ToPixels(Rect{x, 0, 1080 - x, 10});
        EXPECT_EQ(left.x + left.w, right.x) << x;
    }
}

}  // namespace
}  // namespace plat::sdl
