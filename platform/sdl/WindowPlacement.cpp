#include "platform/sdl/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace plat::sdl {
namespace {

constexpr int kAspectW = 9;
constexpr int kAspectH = 16;

bool Contains(const WindowBox& area, int x, int y) {
    const long long ax = area.x;
    const long long ay = area.y;
    return x >= ax && x < ax + area.w && y >= ay && y < ay + area.h;
}

// Far past any desktop: a saved place out there is a damaged entry, not a place.
constexpr int kMostDistant = 1 << 20;

bool Plausible(const WindowBox& b) {
    const auto within = [](int v) { return v >= -kMostDistant && v <= kMostDistant; };
    return within(b.x) && within(b.y) && b.w > 0 && b.h > 0 && b.w <= kMostDistant && b.h <= kMostDistant;
}

}  // namespace

WindowBox WindowPlacement::Fit(const WindowBox& usable, const WindowBorders& borders) {
    const int roomW = usable.w - borders.left - borders.right;
    const int roomH = usable.h - borders.top - borders.bottom;
    int h = std::min(roomH, roomW * kAspectH / kAspectW);
    h = std::max(h, kMinHeight);
    const int w = std::max(h * kAspectW / kAspectH, kMinWidth);
    WindowBox box{0, 0, w, h};
    box.x = usable.x + borders.left + (roomW - w) / 2;
    box.y = usable.y + borders.top + (roomH - h) / 2;
    // A display smaller than the minimum: keep the title bar reachable.
    box.x = std::max(box.x, usable.x + borders.left);
    box.y = std::max(box.y, usable.y + borders.top);
    return box;
}

std::optional<WindowBox> WindowPlacement::Restore(const WindowBox& saved, const std::vector<WindowBox>& usable,
                                                  const WindowBorders& borders) {
    if (!Plausible(saved)) {
        return std::nullopt;
    }
    const int cx = saved.x + saved.w / 2;
    const int cy = saved.y + saved.h / 2;
    const auto area =
        std::find_if(usable.begin(), usable.end(), [&](const WindowBox& a) { return Contains(a, cx, cy); });
    if (area == usable.end()) {
        return std::nullopt;
    }
    WindowBox box = saved;
    box.w = std::max(kMinWidth, std::min(box.w, area->w - borders.left - borders.right));
    box.h = std::max(kMinHeight, std::min(box.h, area->h - borders.top - borders.bottom));
    box.x = std::clamp(box.x, area->x + borders.left,
                       std::max(area->x + borders.left, area->x + area->w - box.w - borders.right));
    box.y = std::clamp(box.y, area->y + borders.top,
                       std::max(area->y + borders.top, area->y + area->h - box.h - borders.bottom));
    return box;
}

std::optional<WindowBox> WindowPlacement::Parse(const std::string& text) {
    std::map<std::string, int> values;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        int v = 0;
        const char* begin = line.data() + eq + 1;
        const char* end = line.data() + line.size();
        const auto [ptr, ec] = std::from_chars(begin, end, v);
        if (ec == std::errc() && ptr == end) {
            values[line.substr(0, eq)] = v;
        }
    }
    for (const char* key : {"x", "y", "width", "height"}) {
        if (values.count(key) == 0) {
            return std::nullopt;
        }
    }
    return WindowBox{values["x"], values["y"], values["width"], values["height"]};
}

std::string WindowPlacement::Format(const WindowBox& box) {
    return "x=" + std::to_string(box.x) + "\ny=" + std::to_string(box.y) + "\nwidth=" + std::to_string(box.w) +
           "\nheight=" + std::to_string(box.h) + "\n";
}

std::optional<WindowBox> WindowPlacement::Load(const std::filesystem::path& file) {
    // Through Files: a FIFO or anything else that is not a regular file is no place.
    try {
        if (!Files::Exists(file)) {
            return std::nullopt;
        }
        const std::vector<std::uint8_t> bytes = Files::ReadShared(file);
        return Parse(std::string(bytes.begin(), bytes.end()));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool WindowPlacement::Save(const std::filesystem::path& file, const WindowBox& box) {
    try {
        Files::WriteReplacing(file, Format(box));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::vector<WindowBox> WindowPlacement::UsableAreas() {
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

WindowBox WindowPlacement::Initial(const std::filesystem::path& file) {
    const std::vector<WindowBox> areas = UsableAreas();
    if (!file.empty()) {
        if (const std::optional<WindowBox> saved = Load(file)) {
            if (const std::optional<WindowBox> box = Restore(*saved, areas)) {
                return *box;
            }
        }
    }
    // The first display is the primary one.
    return areas.empty() ? WindowBox{0, 0, kMinWidth, kMinHeight} : Fit(areas.front());
}

void WindowPlacement::KeepOnScreen(SDL_Window* window) {
    SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    WindowBorders b;
    if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) {
        b = {};
    }
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect usable;
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return;
    }
    WindowBox box;
    SDL_GetWindowPosition(window, &box.x, &box.y);
    SDL_GetWindowSize(window, &box.w, &box.h);
    const WindowBox area{usable.x, usable.y, usable.w, usable.h};
    const bool fits = box.h + b.top + b.bottom <= area.h && box.w + b.left + b.right <= area.w;
    const std::optional<WindowBox> placed = fits ? Restore(box, {area}, b) : std::optional<WindowBox>(Fit(area, b));
    if (placed && !(*placed == box)) {
        SDL_SetWindowSize(window, placed->w, placed->h);
        SDL_SetWindowPosition(window, placed->x, placed->y);
    }
}

void WindowPlacement::Remember(SDL_Window* window, const std::filesystem::path& file) {
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (file.empty() || (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) != 0) {
        return;
    }
    WindowBox box;
    SDL_GetWindowPosition(window, &box.x, &box.y);
    SDL_GetWindowSize(window, &box.w, &box.h);
    Save(file, box);
}

}  // namespace plat::sdl
