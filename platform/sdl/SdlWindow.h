#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Geometry.h"

namespace plat {
class App;
}

namespace plat::sdl {

class SdlServices;

struct WindowOptions {
    std::string title = "cantrelo";
    // The window's first size in points; it can be resized and keeps the portrait frame letterboxed.
    int width = 540;
    int height = 960;
    std::filesystem::path imagesDir;
    Color background{1, 1, 1, 1};
    Color bars{0.07F, 0.08F, 0.09F, 1};
    bool vsync = true;
    // Ends the loop after this many frames; 0 runs until the app quits.
    std::uint64_t maxFrames = 0;
};

// Opens the window and runs the app's frames in it until the app quits or the
// window is closed: SDL events to the event system, one frame on the app's clock
// (seconds since the loop began), the tree drawn and presented once per display
// refresh. Returns 0, or 1 when no window could be opened.
int RunWindow(App& app, SdlServices& services, const WindowOptions& options = {});

}  // namespace plat::sdl
