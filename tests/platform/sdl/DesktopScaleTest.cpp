// The desktop's text scale from its X resources and from the display's density.
#include <gtest/gtest.h>

#include "platform/sdl/DesktopScale.h"

namespace {

// The factor is the dpi over 96, so 144 gives 1.5. A result of 0 means the resources say nothing
// usable, which differs from the 1 of an explicit 96. The key must match from the start of its
// line, so MyXft.dpi does not count.
TEST(DesktopScale, ReadsXftDpiOverNinetySix) {
    struct Caso {
        const char* recursos;
        float factor;
    };
    const Caso casos[] = {
        {"Xft.dpi:\t192\n", 2.0F},
        {"Xcursor.size:\t24\nXft.dpi:\t144\nXft.hinting:\t1\n", 1.5F},
        {"Xft.dpi: 96\n", 1.0F},
        {"Xcursor.size:\t24\n", 0.0F},
        {"MyXft.dpi:\t192\n", 0.0F},
        {"Xft.dpi:\tlarge\n", 0.0F},
        {"", 0.0F},
        {nullptr, 0.0F},
    };
    for (const Caso& c : casos) {
        EXPECT_FLOAT_EQ(plat::sdl::DesktopScale::FromResources(c.recursos), c.factor)
            << (c.recursos != nullptr ? c.recursos : "(none)");
    }
}

// Dots per inch are pixels * 25.4 / millimetres, and the factor is that over 96 to the nearest
// quarter: 3840 px over 597 mm is 163 dpi, or 1.70, giving 1.75. Below 120 dpi the factor stays 1,
// even at 119, where the nearest quarter would be 1.25. Unusable sizes also give 1, not the 0 of
// FromResources.
TEST(DesktopScale, FollowsADenseDisplaysDotsPerInch) {
    struct Caso {
        const char* que;
        int pixeles;
        int milimetros;
        float factor;
    };
    const Caso casos[] = {
        {"a 1366 px laptop of 344 mm (101 dpi)", 1366, 344, 1.0F},
        {"96 dpi, as servers often say", 1366, 361, 1.0F},
        {"a 13.3-inch 2560 px panel (227 dpi)", 2560, 286, 2.25F},
        {"a 4K 27-inch monitor (163 dpi)", 3840, 597, 1.75F},
        {"192 dpi with the size rounded to whole millimetres", 1366, 181, 2.0F},
        {"192 dpi exactly", 1920, 254, 2.0F},
        {"120 dpi, the first step", 1200, 254, 1.25F},
        {"just under it", 1190, 254, 1.0F},
        {"no size reported", 1920, 0, 1.0F},
        {"nonsense", -5, 100, 1.0F},
    };
    for (const Caso& c : casos) {
        EXPECT_FLOAT_EQ(plat::sdl::DesktopScale::FromDisplay(c.pixeles, c.milimetros), c.factor) << c.que;
    }
}

}  // namespace
