#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
    bool operator==(const WindowBorders&) const = default;
    [[nodiscard]] bool None() const { return *this == WindowBorders{}; }
};

// What the place file keeps: the window's inside (SDL's position and size,
// without the frame) as it was when last neither maximised nor full screen, the
// frame around it then, and whether it was maximised or full screen.
struct SavedPlace {
    WindowBox box;
    // All zero in a file of an earlier version, which kept only the box.
    WindowBorders borders;
    bool maximized = false;
    bool fullscreen = false;
    bool operator==(const SavedPlace&) const = default;
};

// Where the window opens and how it is kept on screen; plain arithmetic over
// boxes, so it is tested without a display. Every box is the window's inside;
// the frame is added to it where it has to fit.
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
    // one): its size is kept within that area and the minimum, its frame moved onto it.
    static std::optional<WindowBox> Restore(const WindowBox& saved, const std::vector<WindowBox>& usable,
                                            const WindowBorders& borders = {});
    // Where the window is created: a window manager puts the frame's top left at
    // the position asked for, so the inside lands at box's place.
    static WindowBox Created(const WindowBox& box, const WindowBorders& borders);
    // Once the real frame is known: the box the window should have, the frame
    // inside its display's usable area. A window opened at the default size gets
    // the default size for this frame; a restored one keeps its place where that fits.
    static WindowBox Settled(const WindowBox& wanted, const WindowBox& usable, const WindowBorders& borders,
                             bool isDefault);
    // The place a run opens with: the saved one where it still lies on a display,
    // else the default on the first (primary) display, with the saved state.
    // frame is the one to expect where the file knows none (no file, or an
    // earlier version's). Sets isDefault when the default was taken.
    static SavedPlace Opening(std::optional<SavedPlace> saved, const std::vector<WindowBox>& usable,
                              const WindowBorders& frame, bool& isDefault);

    // "key=value" lines: x, y, width, height, then frame-top, frame-left,
    // frame-bottom, frame-right, maximized, fullscreen (absent in earlier files:
    // no frame, neither state). None when the text is not such a place.
    static std::optional<SavedPlace> Parse(const std::string& text);
    static std::string Format(const SavedPlace& place);
    static std::optional<SavedPlace> Load(const std::filesystem::path& file);
    // Written through a temporary file, so a crash never leaves half a file; false when it failed.
    static bool Save(const std::filesystem::path& file, const SavedPlace& place);
};

}  // namespace plat::sdl
