#include "platform/sdl/WindowKeeper.h"

#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sdl/FrameExtents.h"

namespace plat::sdl {
namespace {

std::vector<WindowBox> UsableAreas() {
    std::vector<WindowBox> areas;
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) {
            areas.push_back({r.x, r.y, r.w, r.h});
        }
    }
    return areas;
}

// The window manager's frame, asked for only where the file does not know it
// and the window will show as a plain window.
WindowBorders ExpectedFrame(const std::optional<SavedPlace>& saved) {
    if (saved && (!saved->borders.None() || saved->maximized || saved->fullscreen)) {
        return {};
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) {
        return {};
    }
    return FrameExtents::Ask().value_or(WindowBorders{});
}

constexpr Uint32 kNotNormal = SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;

}  // namespace

WindowKeeper::WindowKeeper(std::filesystem::path file) : file_(std::move(file)) {}

SDL_Window* WindowKeeper::Open(const std::string& title, Uint32 flags, int w, int h) {
    fixed_ = w > 0 && h > 0;
    WindowBox created;
    if (fixed_) {
        place_.box = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h};
        created = place_.box;
    } else {
        const std::optional<SavedPlace> saved = file_.empty() ? std::nullopt : WindowPlacement::Load(file_);
        place_ = WindowPlacement::Opening(saved, UsableAreas(), ExpectedFrame(saved), isDefault_);
        created = WindowPlacement::Created(place_.box, place_.borders);
        if (place_.fullscreen) {
            // Leaving full screen comes back to the window it was created as.
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        } else if (place_.maximized) {
            flags |= SDL_WINDOW_MAXIMIZED;
        }
    }
    // Opened maximised or full screen, the window manager brings the window back
    // to the place it was created at; settling then would race its frame change.
    settled_ = place_.maximized || place_.fullscreen;
    previous_ = place_;
    window_ = SDL_CreateWindow(title.c_str(), created.x, created.y, created.w, created.h, flags);
    if (window_ != nullptr) {
        SDL_SetWindowMinimumSize(window_, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight);
    }
    return window_;
}

WindowBorders WindowKeeper::Borders() const {
    WindowBorders b;
    if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0) {
        return {};
    }
    return b;
}

WindowBox WindowKeeper::Current() const {
    WindowBox box;
    SDL_GetWindowPosition(window_, &box.x, &box.y);
    SDL_GetWindowSize(window_, &box.w, &box.h);
    return box;
}

void WindowKeeper::Follow() {
    if (window_ == nullptr) {
        return;
    }
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if ((flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0) {
        return;
    }
    place_.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    if (!place_.fullscreen) {
        place_.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    }
    const WindowBox now = Current();
    if ((flags & kNotNormal) != 0) {
        // A window manager may send the maximised size before it says the window
        // is maximised: that size was no place of the user's.
        if (wasNormal_ && place_.box == now) {
            place_.box = previous_.box;
            place_.borders = previous_.borders;
        }
        wasNormal_ = false;
        return;
    }
    const WindowBorders borders = Borders();
    if (!fixed_ && (!settled_ || (settledWithoutFrame_ && !borders.None()))) {
        Settle(borders);
        return;
    }
    if (!(place_.box == now && place_.borders == borders)) {
        previous_ = place_;
        place_.box = now;
        place_.borders = borders;
    }
    wasNormal_ = true;
}

void WindowKeeper::Settle(const WindowBorders& borders) {
    settled_ = true;
    settledWithoutFrame_ = borders.None();
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return;
    }
    const WindowBox area{usable.x, usable.y, usable.w, usable.h};
    const WindowBox wanted = WindowPlacement::Settled(place_.box, area, borders, isDefault_);
    const WindowBox now = Current();
    if (now.w != wanted.w || now.h != wanted.h) {
        SDL_SetWindowSize(window_, wanted.w, wanted.h);
    }
    if (now.x != wanted.x || now.y != wanted.y) {
        SDL_SetWindowPosition(window_, wanted.x, wanted.y);
    }
    place_.box = wanted;
    place_.borders = borders;
    previous_ = place_;
}

void WindowKeeper::ToggleFullscreen() {
    if (window_ == nullptr) {
        return;
    }
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    // The window events that follow tell Follow the new state; SDL's size is the
    // old one until then.
    SDL_SetWindowFullscreen(window_, full ? 0 : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
    // Full screen from a maximised window goes back to it maximised; the window
    // manager drops that state on the way.
    if (full && place_.maximized) {
        SDL_RestoreWindow(window_);
        SDL_MaximizeWindow(window_);
    }
}

void WindowKeeper::Remember() const {
    if (window_ != nullptr && !file_.empty()) {
        WindowPlacement::Save(file_, place_);
    }
}

}  // namespace plat::sdl
