// The desktop's text scale from its X resources.
#include <gtest/gtest.h>

#include "platform/sdl/DesktopScale.h"

namespace {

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

}  // namespace
