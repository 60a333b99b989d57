#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace plat::sdl {

// A window's place on the desktop, in screen points.
struct WindowBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const WindowBox&) const = default;
};

// The frame the window manager draws around the window.
struct WindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// Where the window opens: where the user left it, or else the largest portrait
// 9:16 window that fits the display's usable area (the desktop without its
// panels), frame included, never smaller than the size at which the smallest
// text stays legible.
class WindowPlacement {
public:
    // At this size the smallest text (30 reference units, the level counts) is 10
    // pixels high and body text 15; smaller would not stay legible.
    static constexpr int kMinWidth = 360;
    static constexpr int kMinHeight = 640;
    static constexpr const char* kFileName = "window.ini";

    // The largest 9:16 window whose frame fits usable, centred in it.
    static WindowBox Fit(const WindowBox& usable, const WindowBorders& borders = {});
    // A saved place, if it still lies on one of the usable areas (its centre on
    // one): its size is kept within that area and the minimum, its title bar on screen.
    static std::optional<WindowBox> Restore(const WindowBox& saved, const std::vector<WindowBox>& usable,
                                            const WindowBorders& borders = {});

    // "x=.. y=.. width=.. height=.." lines; none when the text is not such a place.
    static std::optional<WindowBox> Parse(const std::string& text);
    static std::string Format(const WindowBox& box);
    static std::optional<WindowBox> Load(const std::filesystem::path& file);
    // Written through a temporary file, so a crash never leaves half a file; false when it failed.
    static bool Save(const std::filesystem::path& file, const WindowBox& box);

    // With SDL's video running: where the window opens (the place saved in file,
    // when there is one), on the displays' usable areas.
    static WindowBox Initial(const std::filesystem::path& file);
    // Once the window shows and its frame is known: the minimum size, and the whole
    // window with its frame moved and shrunk onto its display's usable area.
    static void KeepOnScreen(SDL_Window* window);
    // The window's place for the next run, unless it is maximised or full screen.
    static void Remember(SDL_Window* window, const std::filesystem::path& file);

private:
    static std::vector<WindowBox> UsableAreas();
};

}  // namespace plat::sdl
