#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/App.h"
#include "platform/Errors.h"
#include "platform/Services.h"
#include "platform/sdl/SdlServices.h"
#include "platform/sdl/SdlWindow.h"

namespace plat::sdl {
namespace {

// Pushes SDL events into the queue at a given frame, as the user would act at
// that moment. Its routine asks for every frame up to then and a while after, as
// an animation would; the loop runs no frame otherwise.
struct Actor : Script<Actor> {
    std::uint64_t frame = 0;
    std::uint64_t busyUntil = 20;
    std::vector<SDL_Event> events;
    void Start() override { StartRoutine(Act()); }
    Routine Act() {
        while (App::Current()->FrameCount() < busyUntil) {
            if (App::Current()->FrameCount() == frame) {
                for (SDL_Event e : events) {
                    SDL_PushEvent(&e);
                }
            }
            co_await WaitSeconds{0};
        }
    }
};

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// The real loop under SDL's dummy video driver (set for every test).
class SdlWindowTest : public ::testing::Test {
protected:
    SdlWindowTest()
        : driver(SDL_setenv("SDL_VIDEODRIVER", "dummy", 0)),
          dir(std::filesystem::temp_directory_path() / ("cantrelo-window-" + std::to_string(getpid()))),
          app(std::make_unique<UiNode>("Root")),
          services(CANTRELO_ASSETS_DIR "/text", dir) {
        std::filesystem::remove_all(dir);
        InstallServices(&services);
        UiNode& button = app.Root().AddChild("Button");
        button.rect = RectTransform::At(0.5F, 0.5F, 400, 400);
        button.Add<Image>().color = Color{1, 0, 0, 1};
        button.Add<Button>().onClick.Add([this] {
            ++clicks;
            Svc().SaveScreenshot("shot.png");
        });
        actor = &app.Root().AddScript<Actor>();
        options.maxFrames = 8;
        options.vsync = false;
        options.width = 540;
        options.height = 960;
    }
    // The loop with nothing asking for frames, until the user closes the window
    // after that many milliseconds.
    int RunIdleUntilClosedAfter(Uint32 ms) {
        actor->busyUntil = 0;
        options.maxFrames = 0;
        std::thread user([ms] {
            SDL_Delay(ms);
            SDL_Event quit = Quit();
            SDL_PushEvent(&quit);
        });
        const int result = RunWindow(app, services, options);
        user.join();
        return result;
    }
    ~SdlWindowTest() override {
        InstallServices(nullptr);
        std::filesystem::remove_all(dir);
    }

    // No real window, whatever the environment (an explicit driver set by hand wins).
    int driver;
    std::filesystem::path dir;
    App app;
    SdlServices services;
    Actor* actor = nullptr;
    WindowOptions options;
    int clicks = 0;
};

TEST_F(SdlWindowTest, TapOnAButtonRunsItsListenerAndAScreenshotShowsTheFrame) {
    // The 540x960 window shows the reference screen at half size: its centre is at (270, 480).
    actor->frame = 2;
    actor->events = {MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480), MouseButton(SDL_MOUSEBUTTONUP, 270, 480)};
    ASSERT_EQ(RunWindow(app, services, options), 0);
    EXPECT_EQ(clicks, 1);
    SDL_Surface* shot = IMG_Load((dir / "shot.png").string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto pixel = [argb](int x, int y) {
        const auto* row = static_cast<const Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch;
        SDL_Color c;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], argb->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    };
    EXPECT_EQ(pixel(270, 480).r, 255);
    EXPECT_EQ(pixel(270, 480).g, 0);
    EXPECT_EQ(pixel(20, 20).g, 255) << "background around the button";
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
}

TEST_F(SdlWindowTest, ClosingTheWindowEndsTheLoop) {
    actor->frame = 2;
    actor->events = {Quit()};
    options.maxFrames = 0;
    ASSERT_EQ(RunWindow(app, services, options), 0);
    EXPECT_TRUE(services.QuitRequested());
    EXPECT_EQ(app.FrameCount(), 2U);
}

// Nothing moves: the loop sleeps, waking for a routine's deadline and for input only.
TEST_F(SdlWindowTest, AnIdleWindowRunsFramesOnlyForDeadlinesAndInput) {
    struct Timer : Script<Timer> {
        std::uint64_t rangAt = 0;
        void Start() override { StartRoutine(Ring()); }
        Routine Ring() {
            co_await WaitSeconds{0.15};
            rangAt = App::Current()->FrameCount();
        }
    };
    Timer& timer = app.Root().AddScript<Timer>();
    ASSERT_EQ(RunIdleUntilClosedAfter(500), 0);
    EXPECT_GT(timer.rangAt, 1U) << "the deadline gets a frame of its own";
    // The first frame, the window being shown, the deadline, each with one
    // frame after it for what it changed: a loop at the display's rate would run 30.
    EXPECT_LE(app.FrameCount(), 8U) << "no frame without something to do";
}

// A routine step runs after the scripts' updates; a script that watches what it
// changed sees it in the next frame, though nothing else happens.
TEST_F(SdlWindowTest, WhatAStepChangesReachesTheWatchingScriptsInOneFrame) {
    struct Watcher : Script<Watcher> {
        bool flag = false;
        std::uint64_t setAt = 0;
        std::uint64_t seenAt = 0;
        void Start() override { StartRoutine(Set()); }
        void Update() override {
            if (flag && seenAt == 0) {
                seenAt = App::Current()->FrameCount();
            }
        }
        Routine Set() {
            co_await WaitSeconds{0.1};
            flag = true;
            setAt = App::Current()->FrameCount();
        }
    };
    Watcher& watcher = app.Root().AddScript<Watcher>();
    ASSERT_EQ(RunIdleUntilClosedAfter(400), 0);
    ASSERT_GT(watcher.setAt, 0U);
    EXPECT_EQ(watcher.seenAt, watcher.setAt + 1);
}

TEST_F(SdlWindowTest, NoScreenshotWithoutAWindow) {
    EXPECT_THROW(services.SaveScreenshot("x.png"), ResourceError);
}

}  // namespace
}  // namespace plat::sdl
