#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Geometry.h"

namespace plat {
class App;
}

namespace plat::sdl {

class SdlServices;

struct WindowOptions {
    std::string title = "cantrelo";
    // A first size in points for the window; 0 opens it where placementFile says
    // or at the largest 9:16 size the display holds. It can be resized and keeps
    // the portrait frame letterboxed.
    int width = 0;
    int height = 0;
    // Where the window's size and place are kept between runs (none: not kept).
    std::filesystem::path placementFile;
    // The window icon (PNG or SVG); none: the system's default.
    std::filesystem::path iconFile;
    std::filesystem::path imagesDir;
    Color background{1, 1, 1, 1};
    Color bars{0.07F, 0.08F, 0.09F, 1};
    bool vsync = false;
    // Ends the loop after this many frames; 0 runs until the app quits.
    std::uint64_t maxFrames = 0;
    // Runs once the first frame is on screen: work that must not delay it.
    std::function<void()> afterFirstFrame;
    // Runs between frames and must not block (the accessibility bridge); true
    // asks for a frame. While it is set the loop sleeps at most kPumpSleepMs.
    std::function<bool()> pump;
    static constexpr int kPumpSleepMs = 50;
    // Told of every frame presented: when it began (AppClock, after the input it
    // handles) and when it was on screen. For measuring programs.
    std::function<void(double began, double presented)> presented;
};

// Opens the window and runs the app's frames in it until the app quits or the
// window is closed. A frame runs on the app's clock (AppClock) only when there
// is something to do: input, which is handled as soon as it arrives; a routine
// deadline; a fade in progress; the window shown again or resized. Each frame is
// drawn and presented; in between the loop sleeps. Returns 0, or 1 when no
// window could be opened.
int RunWindow(App& app, SdlServices& services, const WindowOptions& options = {});

}  // namespace plat::sdl
