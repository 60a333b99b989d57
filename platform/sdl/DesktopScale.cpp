/*
 * Works out the desktop's scale factor from the X server and the environment. Detect prefers the
 * font density in the X resources, then GDK_SCALE, and falls back to the screen's reported size; 0
 * from the first two means no answer.
 */
#include "platform/sdl/DesktopScale.h"

#include <X11/Xlib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace plat::sdl {
namespace {
constexpr float kBaseDpi = 96;
}  // namespace

float DesktopScale::FromResources(const char* resources) {
    if (resources == nullptr) {
        return 0;
    }
    for (const char* at = std::strstr(resources, "Xft.dpi:"); at != nullptr; at = std::strstr(at + 1, "Xft.dpi:")) {
        // Only a match at the start of a line counts, not the tail of a longer resource name.
        if (at == resources || at[-1] == '\n') {
            const float dpi = std::strtof(at + std::strlen("Xft.dpi:"), nullptr);
            return dpi > 0 ? dpi / kBaseDpi : 0;
        }
    }
    return 0;
}

float DesktopScale::FromDisplay(int pixels, int millimetres) {
    constexpr float kMmPerInch = 25.4F;
    constexpr float kStep = 0.25F;
    if (pixels <= 0 || millimetres <= 0) {
        return 1;
    }
    // Servers round the size to whole millimetres, so the density is taken to the nearest step.
    constexpr float kDenseDpi = 120;
    const float dpi = static_cast<float>(pixels) * kMmPerInch / static_cast<float>(millimetres);
    // 1920 pixels over 344 mm is about 142 dpi, or 1.48, which rounds to 1.5; below 119.5 dpi the
    // factor stays 1.
    return dpi >= kDenseDpi - 0.5F ? std::round(dpi / kBaseDpi / kStep) * kStep : 1.0F;
}

float DesktopScale::Detect() {
    float factor = 0;
    float display = 1;
    if (Display* x = XOpenDisplay(nullptr)) {
        factor = FromResources(XResourceManagerString(x));
        const int screen = DefaultScreen(x);
        display = FromDisplay(DisplayWidth(x, screen), DisplayWidthMM(x, screen));
        XCloseDisplay(x);
    }
    if (factor <= 0) {
        const char* gdk = std::getenv("GDK_SCALE");
        factor = gdk != nullptr ? std::strtof(gdk, nullptr) : 0;
    }
    return factor > 0 ? factor : display;
}

}  // namespace plat::sdl
