/*
 * Works out where a window opens and how it stays on screen, and turns that place into key=value
 * text and back. Load hands the file's text to Parse; Opening puts the result through Restore, or
 * falls back to Fit on the first usable area. Settled makes the same choice again for the real
 * frame, steered by the isDefault flag that Opening set. An unreadable file or an incomplete box
 * ends as nullopt, which Opening answers with the default place.
 */
#include "platform/sdl/WindowPlacement.h"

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
    // Widened so that the edge sums cannot overflow int. The right and bottom edges are outside,
    // so a point on the seam of two adjoining areas belongs to one of them only.
    const long long ax = area.x;
    const long long ay = area.y;
    return x >= ax && x < ax + area.w && y >= ay && y < ay + area.h;
}

// Far past any desktop: a saved place out there is a damaged entry, not a place.
constexpr int kMostDistant = 1 << 20;
// No window manager draws a frame this thick: a larger one is a damaged entry.
constexpr int kThickestFrame = 1024;

// These limits also keep the sums in Restore small: a centre is at most 2^20 + 2^19, far inside
// int.
bool Plausible(const WindowBox& b) {
    const auto within = [](int v) { return v >= -kMostDistant && v <= kMostDistant; };
    return within(b.x) && within(b.y) && b.w > 0 && b.h > 0 && b.w <= kMostDistant && b.h <= kMostDistant;
}

bool Plausible(const WindowBorders& b) {
    const auto within = [](int v) { return v >= 0 && v <= kThickestFrame; };
    return within(b.top) && within(b.left) && within(b.bottom) && within(b.right);
}

}  // namespace

WindowBox WindowPlacement::Fit(const WindowBox& usable, const WindowBorders& borders) {
    const int roomW = usable.w - borders.left - borders.right;
    const int roomH = usable.h - borders.top - borders.bottom;
    // The tighter side decides. For 1920 x 1080 without a frame, the width would allow a height of
    // 3413, so h is 1080, w is 607 and x is 656.
    int h = std::min(roomH, roomW * kAspectH / kAspectW);
    // The minimum wins over the room: with 600 of height h becomes 640, and the centring offset of
    // -20 is undone by the last two lines.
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
    // Must come before the centre is computed, since the numbers may be anything a file held.
    if (!Plausible(saved)) {
        return std::nullopt;
    }
    const int cx = saved.x + saved.w / 2;
    const int cy = saved.y + saved.h / 2;
    // The centre decides which display owns the window, so one hanging partly over an edge is
    // still restored. The first area that holds it is taken.
    const auto area =
        std::find_if(usable.begin(), usable.end(), [&](const WindowBox& a) { return Contains(a, cx, cy); });
    if (area == usable.end()) {
        return std::nullopt;
    }
    WindowBox box = saved;
    // The minimum is applied last, so it holds even where the area is smaller than that.
    box.w = std::max(kMinWidth, std::min(box.w, area->w - borders.left - borders.right));
    box.h = std::max(kMinHeight, std::min(box.h, area->h - borders.top - borders.bottom));
    // Saved at x 1500 and 600 wide on a 1920 wide area without a frame, the window moves to 1320.
    // The inner max keeps the upper limit from falling below the lower one when the window is
    // larger than the area, which std::clamp does not allow.
    box.x = std::clamp(box.x, area->x + borders.left,
                       std::max(area->x + borders.left, area->x + area->w - box.w - borders.right));
    box.y = std::clamp(box.y, area->y + borders.top,
                       std::max(area->y + borders.top, area->y + area->h - box.h - borders.bottom));
    return box;
}

WindowBox WindowPlacement::Created(const WindowBox& box, const WindowBorders& borders) {
    return {box.x - borders.left, box.y - borders.top, box.w, box.h};
}

WindowBox WindowPlacement::Settled(const WindowBox& wanted, const WindowBox& usable, const WindowBorders& borders,
                                   bool isDefault) {
    if (isDefault) {
        return Fit(usable, borders);
    }
    // Only this display's area is offered, so a wanted box whose centre lies off it gets the
    // default size and place.
    return Restore(wanted, {usable}, borders).value_or(Fit(usable, borders));
}

SavedPlace WindowPlacement::Opening(std::optional<SavedPlace> saved, const std::vector<WindowBox>& usable,
                                    const WindowBorders& frame, bool& isDefault) {
    // A frame read from the file takes precedence over the expected one. saved is a copy, so the
    // caller's value stays as it was.
    if (saved && saved->borders.None()) {
        saved->borders = frame;
    }
    // If the box cannot be restored, the saved frame, maximized and fullscreen still carry over;
    // only the box is replaced below.
    SavedPlace place = saved.value_or(SavedPlace{{}, frame, false, false});
    if (saved) {
        if (const std::optional<WindowBox> box = Restore(saved->box, usable, saved->borders)) {
            place.box = *box;
            isDefault = false;
            return place;
        }
    }
    isDefault = true;
    // The first display is the primary one.
    place.box = usable.empty() ? WindowBox{0, 0, kMinWidth, kMinHeight} : Fit(usable.front(), place.borders);
    return place;
}

// Skips lines it cannot read instead of rejecting the text, so unknown keys do no harm. The order
// of lines does not matter, and a key given twice keeps its last readable value.
std::optional<SavedPlace> WindowPlacement::Parse(const std::string& text) {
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
        // The number must fill the rest of the line: "x=12px", "x= 5" and a value too large for
        // int are all skipped.
        if (ec == std::errc() && ptr == end) {
            values[line.substr(0, eq)] = v;
        }
    }
    // Only the presence of the box is required here; its range is checked later, in Restore.
    for (const char* key : {"x", "y", "width", "height"}) {
        if (values.count(key) == 0) {
            return std::nullopt;
        }
    }
    SavedPlace place;
    place.box = {values["x"], values["y"], values["width"], values["height"]};
    const auto optional = [&](const char* key) {
        const auto it = values.find(key);
        return it == values.end() ? 0 : it->second;
    };
    place.borders = {optional("frame-top"), optional("frame-left"), optional("frame-bottom"), optional("frame-right")};
    // One side out of range drops the whole frame, which Opening then treats as unknown and fills
    // with the expected one.
    if (!Plausible(place.borders)) {
        place.borders = {};
    }
    place.maximized = optional("maximized") == 1;
    place.fullscreen = optional("fullscreen") == 1;
    return place;
}

// The key names must match those Parse looks up: a renamed box key makes the file unreadable, and
// any other would quietly read as 0.
std::string WindowPlacement::Format(const SavedPlace& place) {
    const WindowBox& b = place.box;
    const WindowBorders& f = place.borders;
    std::ostringstream out;
    out << "x=" << b.x << "\ny=" << b.y << "\nwidth=" << b.w << "\nheight=" << b.h << "\nframe-top=" << f.top
        << "\nframe-left=" << f.left << "\nframe-bottom=" << f.bottom << "\nframe-right=" << f.right
        << "\nmaximized=" << (place.maximized ? 1 : 0) << "\nfullscreen=" << (place.fullscreen ? 1 : 0) << "\n";
    return out.str();
}

std::optional<SavedPlace> WindowPlacement::Load(const std::filesystem::path& file) {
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

// Only FileError becomes false; any other exception reaches the caller.
bool WindowPlacement::Save(const std::filesystem::path& file, const SavedPlace& place) {
    try {
        Files::WriteReplacing(file, Format(place));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace plat::sdl
