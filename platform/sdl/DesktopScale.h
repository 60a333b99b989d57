#pragma once

namespace plat::sdl {

// How much the desktop enlarges its texts: Xft.dpi over 96 (the X resource a
// desktop's font scaling sets), else GDK_SCALE, else 1.
class DesktopScale {
public:
    [[nodiscard]] static float Detect();
    // The factor of an Xft.dpi resource line set ("Xft.dpi:\t192\n..."), 0 when it has none.
    [[nodiscard]] static float FromResources(const char* resources);
};

}  // namespace plat::sdl
