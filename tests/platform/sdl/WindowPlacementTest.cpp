#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/sdl/WindowPlacement.h"

namespace plat::sdl {
namespace {

std::string Show(const WindowBox& b) {
    return std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.w) + "x" + std::to_string(b.h);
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
        // Full HD with a panel at the bottom and no frame.
        {{0, 0, 1920, 1040}, {}, {667, 0, 585, 1040}},
        // A portrait phone-like screen: the width bounds it.
        {{0, 0, 1080, 2400}, {}, {0, 240, 1080, 1920}},
        // A second display to the right.
        {{1920, 0, 2560, 1440}, {}, {2795, 0, 810, 1440}},
        // Too small a display: the legible minimum wins, the title bar stays on it.
        {{0, 0, 800, 600}, {20, 0, 0, 0}, {220, 20, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight}},
    };
    for (const Case& c : cases) {
        const WindowBox got = WindowPlacement::Fit(c.usable, c.borders);
        EXPECT_EQ(got, c.want) << Show(got);
        EXPECT_GE(got.w, WindowPlacement::kMinWidth);
        EXPECT_GE(got.h, WindowPlacement::kMinHeight);
    }
}

TEST(WindowPlacement, ASavedPlaceComesBackWhileItStillLiesOnADisplay) {
    const std::vector<WindowBox> displays = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
    struct Case {
        WindowBox saved;
        std::optional<WindowBox> want;
    };
    const Case cases[] = {
        {{100, 50, 500, 900}, WindowBox{100, 50, 500, 900}},
        {{2000, 10, 400, 700}, WindowBox{2000, 10, 400, 700}},
        // The display it was on is gone.
        {{4000, 10, 400, 700}, std::nullopt},
        // Larger than its display now: shrunk to it, moved onto it.
        {{1920, 0, 900, 1600}, WindowBox{1920, 0, 900, 1024}},
        // Below the legible minimum: raised to it.
        {{100, 100, 120, 200}, WindowBox{100, 100, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight}},
        // Hanging over the right edge with its centre still on the display: pulled back.
        {{1700, 100, 400, 700}, WindowBox{1520, 100, 400, 700}},
        // Damaged entries: their centre is past any integer, or no size.
        {{2147483647, 10, 2, 700}, std::nullopt},
        {{10, -2147483647 - 1, 400, -2147483647 - 1}, std::nullopt},
        {{10, 10, 2147483647, 2147483647}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<WindowBox> got = WindowPlacement::Restore(c.saved, displays);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << Show(c.saved);
        if (got) {
            EXPECT_EQ(*got, *c.want) << Show(*got);
        }
    }
}

TEST(WindowPlacement, TheSettingsFileRoundTripsAndRejectsWhatIsNotAPlace) {
    const WindowBox box{-20, 35, 540, 960};
    EXPECT_EQ(WindowPlacement::Parse(WindowPlacement::Format(box)), box);
    EXPECT_EQ(WindowPlacement::Parse("width=1\nheight=2\ny=3\nx=4\n"), (WindowBox{4, 3, 1, 2}));
    for (const char* bad : {"", "x=1\ny=2\nwidth=3\n", "x=1\ny=2\nwidth=3\nheight=4px\n", "garbage"}) {
        EXPECT_FALSE(WindowPlacement::Parse(bad).has_value()) << bad;
    }

    const auto dir = std::filesystem::temp_directory_path() / ("cantrelo-placement-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / WindowPlacement::kFileName;
    EXPECT_FALSE(WindowPlacement::Load(file).has_value());
    ASSERT_TRUE(WindowPlacement::Save(file, box));
    EXPECT_EQ(WindowPlacement::Load(file), box);
    EXPECT_FALSE(std::filesystem::exists(dir / "window.ini.tmp"));
    // A FIFO in its place is no place, and reading it never waits for a writer.
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(WindowPlacement::Load(file).has_value());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace plat::sdl
