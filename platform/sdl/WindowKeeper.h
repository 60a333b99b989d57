#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

#include "platform/sdl/WindowPlacement.h"

namespace plat::sdl {

// The window's place on the desktop through a run: opens the window where
// WindowPlacement says, puts it right once the window manager's frame is known
// (it is only after the window shows), follows where the user moves and sizes it
// and whether it is maximised or full screen, and keeps that in the place file.
class WindowKeeper {
public:
    // An empty file: the place is neither read nor kept.
    explicit WindowKeeper(std::filesystem::path file);

    // With SDL's video running: SDL_CreateWindow at the opening place and state,
    // or at size w x h in the middle when both are given. nullptr when it failed.
    SDL_Window* Open(const std::string& title, Uint32 flags, int w = 0, int h = 0);
    // After window events: the first time the frame is known, the window is sized
    // and moved to fit; then its place while it is neither maximised nor full screen.
    void Follow();
    // F11: full screen on the window's display, or back to the window it was.
    void ToggleFullscreen();
    // The place for the next run (a file that cannot be written is left as it was).
    void Remember() const;

private:
    [[nodiscard]] WindowBorders Borders() const;
    [[nodiscard]] WindowBox Current() const;
    void Settle(const WindowBorders& borders);

    std::filesystem::path file_;
    SDL_Window* window_ = nullptr;
    SavedPlace place_;
    // The place before the last one seen, and whether the window was last seen neither maximised nor full screen.
    SavedPlace previous_;
    bool wasNormal_ = false;
    bool isDefault_ = true;
    bool fixed_ = false;
    bool settled_ = false;
    // Settled before any frame was known: a frame that shows up later settles it again.
    bool settledWithoutFrame_ = false;
};

}  // namespace plat::sdl
