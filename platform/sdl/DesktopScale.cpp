#include "platform/sdl/DesktopScale.h"

#include <X11/Xlib.h>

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
        if (at == resources || at[-1] == '\n') {
            const float dpi = std::strtof(at + std::strlen("Xft.dpi:"), nullptr);
            return dpi > 0 ? dpi / kBaseDpi : 0;
        }
    }
    return 0;
}

float DesktopScale::Detect() {
    float factor = 0;
    if (Display* display = XOpenDisplay(nullptr)) {
        factor = FromResources(XResourceManagerString(display));
        XCloseDisplay(display);
    }
    if (factor <= 0) {
        const char* gdk = std::getenv("GDK_SCALE");
        factor = gdk != nullptr ? std::strtof(gdk, nullptr) : 0;
    }
    return factor > 0 ? factor : 1;
}

}  // namespace plat::sdl
