#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"

namespace plat::sdl {
namespace {

struct FitCase {
    int w;
    int h;
    PixelRect frame;
};

// The design frame is never stretched and is centred; the rest are bars. A tall
// output gets the portrait frame (9:16 up to 9:20), a wide one the landscape
// frame (16:9 up to 4:3).
TEST(Letterbox, FitsTheDesignFrameWithoutStretching) {
    const FitCase cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},    // exact
        {540, 960, {0, 0, 540, 960}},        // half
        {800, 960, {130, 0, 540, 960}},      // portrait, wider than 9:16: bars left and right
        {540, 1200, {0, 0, 540, 1200}},      // a taller phone: the frame grows
        {540, 1400, {0, 100, 540, 1200}},    // taller than 9:20: bars top and bottom
        {1920, 1080, {0, 0, 1920, 1080}},    // landscape, exact
        {1366, 768, {0, 0, 1365, 768}},      // a laptop
        {1280, 800, {0, 0, 1280, 800}},      // 16:10: the frame grows
        {2560, 1080, {320, 0, 1920, 1080}},  // wider than 16:9: bars left and right
        {1000, 960, {0, 105, 1000, 750}},    // barely wider than tall: 4:3, bars above and below
    };
    for (const FitCase& c : cases) {
        const Letterbox box = Letterbox::Fit(c.w, c.h);
        EXPECT_EQ(box.Frame(), c.frame) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, PixelsMapBackToReferenceUnits) {
    const Letterbox box = Letterbox::Fit(800, 960);
    const Vec2 centre = box.ToReference(400, 480);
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
