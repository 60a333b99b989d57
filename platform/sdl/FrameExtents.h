#pragma once

#include <optional>

#include "platform/sdl/WindowPlacement.h"

namespace plat::sdl {

// The frame an X window manager draws around a normal window, asked for before
// any window of ours shows (_NET_REQUEST_FRAME_EXTENTS on a probe window that is
// never mapped), so the first window opens at a size that fits with its frame
// instead of being put right after it shows.
class FrameExtents {
public:
    // None without an X display, a window manager that offers the request, or an
    // answer within timeoutMs.
    static std::optional<WindowBorders> Ask(int timeoutMs = 100);
};

}  // namespace plat::sdl
