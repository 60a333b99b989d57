#pragma once

namespace plat::sdl {

// How much the desktop enlarges its texts: Xft.dpi over 96 (the X resource a
// desktop's font scaling sets), else GDK_SCALE, else the display's own density
// over 96 where it is a dense one, else 1.
class DesktopScale {
public:
    [[nodiscard]] static float Detect();
    // The factor of an Xft.dpi resource line set ("Xft.dpi:\t192\n..."), 0 when it has none.
    [[nodiscard]] static float FromResources(const char* resources);
    // The factor of a display this many pixels across over this many millimetres:
    // its dots per inch over 96, to the nearest quarter, from 120 dpi (1.25) on; 1
    // below that (an ordinary screen, or one that reports no size, or 96 dpi as
    // many servers do whatever the glass).
    [[nodiscard]] static float FromDisplay(int pixels, int millimetres);
};

}  // namespace plat::sdl
