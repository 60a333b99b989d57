#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sdl/WindowPlacement.h"

namespace plat::sdl {

// How gtest prints them in a failure.
void PrintTo(const WindowBox& b, std::ostream* out) {
    *out << b.x << "," << b.y << " " << b.w << "x" << b.h;
}
void PrintTo(const SavedPlace& p, std::ostream* out) {
    PrintTo(p.box, out);
    *out << " frame " << p.borders.top << "," << p.borders.left << "," << p.borders.bottom << "," << p.borders.right
         << (p.maximized ? " maximised" : "") << (p.fullscreen ? " full screen" : "");
}

namespace {

std::string Show(const WindowBox& b) {
    return std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.w) + "x" + std::to_string(b.h);
}

// openbox's default theme: a 20-point title bar, 1-point sides, a 5-point handle at the bottom.
constexpr WindowBorders kOpenbox{20, 1, 5, 1};

// The frame of a window whose inside is box, inside usable.
bool FrameInside(const WindowBox& box, const WindowBorders& f, const WindowBox& usable) {
    return box.x - f.left >= usable.x && box.y - f.top >= usable.y && box.x + box.w + f.right <= usable.x + usable.w &&
           box.y + box.h + f.bottom <= usable.y + usable.h;
}

TEST(WindowPlacement, FitsTheLargestPortraitWindowFrameIncluded) {
    struct Case {
        WindowBox usable;
        WindowBorders borders;
        WindowBox want;
    };
    const Case cases[] = {
        // A 1366x768 laptop with a 32-point panel and a 30-point title bar.
        {{0, 32, 1366, 736}, {30, 0, 0, 0}, {484, 62, 397, 706}},
        // The same laptop under openbox with a panel at the bottom.
        {{0, 0, 1366, 736}, kOpenbox, {483, 20, 399, 711}},
        // 1280x800 with a 32-point panel under openbox.
        {{0, 0, 1280, 768}, kOpenbox, {431, 20, 417, 743}},
        // Full HD with a panel at the bottom and no frame.
        {{0, 0, 1920, 1040}, {}, {667, 0, 585, 1040}},
        // A portrait phone-like screen: the width bounds it.
        {{0, 0, 1080, 2400}, {}, {0, 240, 1080, 1920}},
        // A second display to the right.
        {{1920, 0, 2560, 1440}, {}, {2795, 0, 810, 1440}},
    };
    for (const Case& c : cases) {
        const WindowBox got = WindowPlacement::Fit(c.usable, c.borders);
        EXPECT_EQ(got, c.want) << Show(got);
        EXPECT_TRUE(FrameInside(got, c.borders, c.usable)) << Show(got);
    }
    // Too small a display: the legible minimum wins, the title bar stays on it.
    EXPECT_EQ(WindowPlacement::Fit({0, 0, 800, 600}, {20, 0, 0, 0}),
              (WindowBox{220, 20, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight}));
}

TEST(WindowPlacement, ASavedPlaceComesBackWhileItStillLiesOnADisplay) {
    const std::vector<WindowBox> displays = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
    struct Case {
        WindowBox saved;
        WindowBorders borders;
        std::optional<WindowBox> want;
    };
    const Case cases[] = {
        {{100, 50, 500, 900}, {}, WindowBox{100, 50, 500, 900}},
        {{2000, 10, 400, 700}, {}, WindowBox{2000, 10, 400, 700}},
        {{101, 120, 500, 900}, kOpenbox, WindowBox{101, 120, 500, 900}},
        // The display it was on is gone.
        {{4000, 10, 400, 700}, {}, std::nullopt},
        // Larger than its display now: shrunk to it, moved onto it, its frame included.
        {{1920, 0, 900, 1600}, {}, WindowBox{1920, 0, 900, 1024}},
        {{1921, 20, 900, 1600}, kOpenbox, WindowBox{1921, 20, 900, 999}},
        // Its frame hangs below the bottom edge: moved up until it fits.
        {{100, 400, 400, 700}, kOpenbox, WindowBox{100, 335, 400, 700}},
        // Its title bar above the top edge: moved down under it.
        {{100, 5, 400, 700}, kOpenbox, WindowBox{100, 20, 400, 700}},
        // Below the legible minimum: raised to it.
        {{100, 100, 120, 200}, {}, WindowBox{100, 100, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight}},
        // Hanging over the right edge with its centre still on the display: pulled back.
        {{1700, 100, 400, 700}, {}, WindowBox{1520, 100, 400, 700}},
        // Damaged entries: their centre is past any integer, or no size.
        {{2147483647, 10, 2, 700}, {}, std::nullopt},
        {{10, -2147483647 - 1, 400, -2147483647 - 1}, {}, std::nullopt},
        {{10, 10, 2147483647, 2147483647}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<WindowBox> got = WindowPlacement::Restore(c.saved, displays, c.borders);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << Show(c.saved);
        if (got) {
            EXPECT_EQ(*got, *c.want) << Show(*got);
        }
    }
}

TEST(WindowPlacement, TheOpeningPlaceIsTheSavedOneOrTheDefaultWithTheSavedState) {
    const WindowBox laptop{0, 0, 1366, 736};
    const WindowBox right{1366, 0, 1920, 1050};
    struct Case {
        const char* what;
        std::optional<SavedPlace> saved;
        std::vector<WindowBox> displays;
        WindowBorders frame;
        SavedPlace want;
        bool isDefault;
    };
    const SavedPlace onRight{{1500, 100, 500, 900}, kOpenbox, false, false};
    const Case cases[] = {
        {"no file, no frame known", std::nullopt, {laptop, right}, {}, {{476, 0, 414, 736}, {}, false, false}, true},
        {"no file, the frame asked for before the window shows",
         std::nullopt,
         {laptop, right},
         kOpenbox,
         {{483, 20, 399, 711}, kOpenbox, false, false},
         true},
        {"a place on the second display", onRight, {laptop, right}, {}, onRight, false},
        {"a saved frame wins over the one expected", onRight, {laptop, right}, {40, 8, 8, 8}, onRight, false},
        {"maximised",
         SavedPlace{{101, 20, 399, 711}, kOpenbox, true, false},
         {laptop},
         {},
         {{101, 20, 399, 711}, kOpenbox, true, false},
         false},
        {"full screen",
         SavedPlace{{101, 20, 399, 711}, kOpenbox, false, true},
         {laptop},
         {},
         {{101, 20, 399, 711}, kOpenbox, false, true},
         false},
        {"its display unplugged: the default, framed as last seen",
         onRight,
         {laptop},
         {},
         {{483, 20, 399, 711}, kOpenbox, false, false},
         true},
        {"maximised on a display unplugged: maximised on the primary one",
         SavedPlace{{1500, 100, 500, 900}, kOpenbox, true, false},
         {laptop},
         {},
         {{483, 20, 399, 711}, kOpenbox, true, false},
         true},
        {"an earlier version's file: the inside where it was",
         SavedPlace{{477, 20, 414, 700}, {}, false, false},
         {laptop},
         {},
         {{477, 20, 414, 700}, {}, false, false},
         false},
        {"an earlier version's file as tall as the area, the frame expected: moved and shrunk to fit",
         SavedPlace{{477, 0, 414, 736}, {}, false, false},
         {laptop},
         kOpenbox,
         {{477, 20, 414, 711}, kOpenbox, false, false},
         false},
        {"no display known",
         std::nullopt,
         {},
         {},
         {{0, 0, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight}, {}, false, false},
         true},
    };
    for (const Case& c : cases) {
        bool isDefault = !c.isDefault;
        const SavedPlace got = WindowPlacement::Opening(c.saved, c.displays, c.frame, isDefault);
        EXPECT_EQ(got, c.want) << c.what << ": " << Show(got.box);
        EXPECT_EQ(isDefault, c.isDefault) << c.what;
    }
}

TEST(WindowPlacement, OnceTheFrameIsKnownTheWindowFitsWithIt) {
    const WindowBox laptop{0, 0, 1366, 736};
    struct Case {
        const char* what;
        WindowBox wanted;
        WindowBorders borders;
        bool isDefault;
        WindowBox want;
    };
    const Case cases[] = {
        {"the default, opened before the frame was known", {483, 0, 414, 736}, kOpenbox, true, {483, 20, 399, 711}},
        {"the default with no frame at all", {483, 0, 414, 736}, {}, true, {476, 0, 414, 736}},
        {"a restored place that fits", {101, 20, 400, 700}, kOpenbox, false, {101, 20, 400, 700}},
        {"an earlier version's place as tall as the area", {477, 20, 414, 736}, kOpenbox, false, {477, 20, 414, 711}},
    };
    for (const Case& c : cases) {
        const WindowBox got = WindowPlacement::Settled(c.wanted, laptop, c.borders, c.isDefault);
        EXPECT_EQ(got, c.want) << c.what << ": " << Show(got);
        EXPECT_TRUE(FrameInside(got, c.borders, laptop)) << c.what;
    }
}

// A window manager that puts the frame's top left where the window is created, as
// openbox and most others do; a restart is Opening, Created, the frame known, Settled
// and the place saved. The window must come back to one place however often.
TEST(WindowPlacement, RestartsNeverMoveTheWindow) {
    const std::vector<WindowBox> displays = {{0, 0, 1366, 736}};
    struct Case {
        const char* what;
        std::optional<SavedPlace> first;
        WindowBorders frame;
        // What the window manager said before the window showed (nothing: it did not).
        WindowBorders expected;
    };
    const Case cases[] = {
        {"the first start under openbox", std::nullopt, kOpenbox, {}},
        {"the first start, the frame known before", std::nullopt, kOpenbox, kOpenbox},
        {"a thick frame", std::nullopt, {40, 8, 8, 8}, {}},
        {"no window manager", std::nullopt, {}, {}},
        {"an earlier version's file", SavedPlace{{477, 20, 414, 736}, {}, false, false}, kOpenbox, {}},
        {"an earlier version's file, the frame known before", SavedPlace{{477, 20, 414, 736}, {}, false, false},
         kOpenbox, kOpenbox},
        {"a place the user chose", SavedPlace{{33, 200, 500, 480}, kOpenbox, false, false}, kOpenbox, {}},
    };
    for (const Case& c : cases) {
        std::optional<SavedPlace> saved = c.first;
        std::optional<WindowBox> seen;
        for (int run = 0; run < 5; ++run) {
            bool isDefault = false;
            const SavedPlace opening = WindowPlacement::Opening(saved, displays, c.expected, isDefault);
            const WindowBox created = WindowPlacement::Created(opening.box, opening.borders);
            const WindowBox mapped{created.x + c.frame.left, created.y + c.frame.top, created.w, created.h};
            const WindowBox settled = WindowPlacement::Settled(opening.box, displays[0], c.frame, isDefault);
            if (opening.borders == c.frame) {
                // The frame was known: the window opens where it belongs, with nothing to put right.
                EXPECT_EQ(settled, mapped) << c.what << " run " << run;
            }
            EXPECT_TRUE(FrameInside(settled, c.frame, displays[0])) << c.what << " run " << run << Show(settled);
            if (run > 0) {
                EXPECT_EQ(settled, *seen) << c.what << " run " << run;
            }
            seen = settled;
            saved = SavedPlace{settled, c.frame, false, false};
        }
    }
}

TEST(WindowPlacement, ThePlaceFileRoundTripsReadsEarlierFilesAndRejectsWhatIsNotAPlace) {
    const SavedPlace full{{-20, 35, 540, 960}, kOpenbox, true, false};
    EXPECT_EQ(WindowPlacement::Parse(WindowPlacement::Format(full)), full);
    const SavedPlace screen{{5, 6, 700, 800}, {}, false, true};
    EXPECT_EQ(WindowPlacement::Parse(WindowPlacement::Format(screen)), screen);
    struct Case {
        const char* text;
        std::optional<SavedPlace> want;
    };
    const Case cases[] = {
        // An earlier version's file: the inside's place, no frame, neither state.
        {"x=477\ny=20\nwidth=414\nheight=736\n", SavedPlace{{477, 20, 414, 736}, {}, false, false}},
        {"width=1\nheight=2\ny=3\nx=4\n", SavedPlace{{4, 3, 1, 2}, {}, false, false}},
        // A frame no window manager draws is no frame; a state other than 1 is off.
        {"x=1\ny=2\nwidth=3\nheight=4\nframe-top=-5\nframe-left=1\nmaximized=2\n",
         SavedPlace{{1, 2, 3, 4}, {}, false, false}},
        {"x=1\ny=2\nwidth=3\nheight=4\nframe-top=5000\nfullscreen=1\n", SavedPlace{{1, 2, 3, 4}, {}, false, true}},
        {"", std::nullopt},
        {"x=1\ny=2\nwidth=3\n", std::nullopt},
        {"x=1\ny=2\nwidth=3\nheight=4px\n", std::nullopt},
        {"frame-top=20\nmaximized=1\n", std::nullopt},
        {"garbage", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPlacement::Parse(c.text), c.want) << c.text;
    }

    const auto dir = std::filesystem::temp_directory_path() / ("cantrelo-placement-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / WindowPlacement::kFileName;
    EXPECT_FALSE(WindowPlacement::Load(file).has_value());
    ASSERT_TRUE(WindowPlacement::Save(file, full));
    EXPECT_EQ(WindowPlacement::Load(file), full);
    EXPECT_FALSE(std::filesystem::exists(dir / "window.ini.tmp"));
    // A FIFO in its place is no place, and reading it never waits for a writer.
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(WindowPlacement::Load(file).has_value());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace plat::sdl
