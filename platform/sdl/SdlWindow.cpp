#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/App.h"
#include "platform/AudioDevice.h"
#include "platform/DesignFrame.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/sdl/AppClock.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlServices.h"
#include "platform/sdl/ThreadPriority.h"
#include "platform/sdl/VideoStartEnvironment.h"
#include "platform/sdl/WindowKeeper.h"

namespace plat::sdl {
namespace {

// While something moves the loop draws at about the display's rate.
constexpr double kAnimationFrame = 1.0 / 60.0;
// Routine steps run up to this much before their deadline: their notes keep
// their place (they carry the deadline), and the mixer gets that much more time
// to have them in the stream on their sample when the loop wakes a little late.
constexpr double kRoutineLead = 0.004;
// Nothing to wait for: the loop still looks at its clock now and then.
constexpr int kLongestSleepMs = 1000;

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// The software renderer into the window's own surface: on a desktop without a
// GPU the GL renderer is a software rasteriser too, and creating it re-creates
// the window and loads a compiler (see bench/README.md). SDL_RENDER_DRIVER
// in the environment still picks another.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    const Uint32 flags = vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0U;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) {
        return r;
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Loading the SVG and handing it to the window manager takes about 3 ms: it
// comes after the first frame.
void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    if (file.empty()) {
        return;
    }
    if (SDL_Surface* icon = IMG_Load(file.string().c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    } else {
        Log::Error("no window icon: " + std::string(IMG_GetError()));
    }
}

// Text surfaces and textures of a large window are megabytes each and come and
// go with pages and languages. glibc would raise its mmap threshold after the
// first is freed and then carve the next ones from the heap, which keeps the
// high-water mark of every page ever shown; a fixed threshold gives each back
// to the system when it goes.
void KeepLargeBuffersApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// Clears the services' hold on the screen however the loop ends.
struct ScreenLease {
    SdlServices& services;
    ScreenLease(SdlServices& s, SDL_Renderer* r) : services(s) { services.SetScreen(r); }
    ScreenLease(const ScreenLease&) = delete;
    ScreenLease& operator=(const ScreenLease&) = delete;
    ~ScreenLease() { services.SetScreen(nullptr); }
};

// When the app next has work without input. A routine due at once (a wait of 0)
// or a fade in progress gets the next frame at about the display's rate.
double NextFrameAt(const App& app) {
    const double wake = app.NextWake();
    return wake <= Time::Now() ? Time::Now() + kAnimationFrame : wake;
}

int SleepMs(double until, double now) {
    if (!std::isfinite(until)) {
        return kLongestSleepMs;
    }
    // Rounded up: waking a moment early would only spin the loop once more.
    return static_cast<int>(std::clamp(std::ceil((until - now) * 1000), 0.0, double{kLongestSleepMs}));
}

bool NeedsFrame(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            return e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                   e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
        case SDL_KEYDOWN:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_USEREVENT:
            return true;
        default:
            return false;
    }
}

class Loop {
public:
    Loop(App& app, SdlServices& services, WindowKeeper& keeper, SDL_Window* window, SDL_Renderer* renderer,
         const WindowOptions& options)
        : app_(app),
          services_(services),
          keeper_(keeper),
          window_(window),
          renderer_(renderer),
          options_(options),
          drawer_(renderer, options.imagesDir) {
        drawer_.SetBackground(options.background, options.bars);
    }

    void Run() {
        Frame();
        SetIcon(window_, options_.iconFile);
        if (options_.afterFirstFrame) {
            options_.afterFirstFrame();
        }
        while (!services_.QuitRequested() && !Done()) {
            SDL_Event e;
            bool work = false;
            // Input that could change what is due sets work, so this stays true after the wait.
            const double next = NextFrameAt(app_);
            const double until = std::min(next, settleAt_);
            const int sleep = SleepMs(until, AppClock::Seconds());
            if (SDL_WaitEventTimeout(&e, options_.pump ? std::min(sleep, WindowOptions::kPumpSleepMs) : sleep) != 0) {
                work = Handle(e);
                // Everything already queued goes into the same frame.
                while (SDL_PollEvent(&e) != 0) {
                    work = Handle(e) || work;
                }
            }
            if (windowEvents_) {
                // After the whole batch: SDL's flags and sizes then agree with each other.
                keeper_.Follow();
                windowEvents_ = false;
            }
            if (services_.QuitRequested()) {
                break;
            }
            if (options_.pump) {
                work = options_.pump() || work;
            }
            const double now = AppClock::Seconds();
            if (work || next <= now) {
                Frame();
            } else if (settleAt_ <= now) {
                Frame();
                settleAt_ = kNever;
            }
        }
    }

private:
    bool Handle(const SDL_Event& e) {
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN) {
            Audio().Wake();
        }
        if (e.type == SDL_WINDOWEVENT) {
            windowEvents_ = true;
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
            if (e.key.repeat == 0) {
                keeper_.ToggleFullscreen();
            }
            return false;
        }
        input_.Handle(e, app_.Events(), services_);
        return NeedsFrame(e);
    }

    [[nodiscard]] bool Done() const { return options_.maxFrames != 0 && frames_ >= options_.maxFrames; }

    void Frame() {
        const double began = AppClock::Seconds();
        int ww = 0;
        int wh = 0;
        int ow = 0;
        int oh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        // The tree is laid out for the window's shape: portrait or landscape.
        DesignFrame::Set(DesignFrame::For(ow, oh));
        input_.SetScreen(Letterbox::Fit(ow, oh, DesignFrame::InUse()), ww, wh, ow, oh);
        app_.Frame(AppClock::Seconds());
        ++frames_;
        // What a frame changed late (a routine step after the scripts' updates)
        // reaches the scripts that watch it in one more frame.
        settleAt_ = Time::Now() + kAnimationFrame;
        const bool hidden = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        if (!hidden) {
            drawer_.Draw(app_.Root(), ow, oh);
            const PixelRect& f = drawer_.Box().Frame();
            services_.CaptureRequested(SDL_Rect{f.x, f.y, f.w, f.h});
            SDL_RenderPresent(renderer_);
            if (options_.presented) {
                options_.presented(began, AppClock::Seconds());
            }
        }
    }

    App& app_;
    SdlServices& services_;
    WindowKeeper& keeper_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    const WindowOptions& options_;
    SdlRenderer drawer_;
    SdlInput input_;
    std::uint64_t frames_ = 0;
    bool windowEvents_ = false;
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    double settleAt_ = kNever;
};

}  // namespace

int RunWindow(App& app, SdlServices& services, const WindowOptions& options) {
    // Touches arrive as finger events; mouse events are not turned into touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    AppClock::Seconds();
    KeepLargeBuffersApart();
    // Until the window exists: libX11 reads the Compose table when SDL creates the
    // window's input context, not when the video starts.
    std::optional<VideoStartEnvironment> quietStart;
    quietStart.emplace();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("no window: ") + SDL_GetError());
        return 1;
    }
    // With no display SDL falls back to a driver that shows nothing; unless one was
    // asked for (tests do), running on it would leave an invisible app behind.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        Log::Error("no display to open the window on (try --headless --script FILE)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    // Input is handled on this thread: it asks for a higher priority (rtkit) and
    // takes what RLIMIT_NICE allows where that is refused.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH);
    ThreadPriority::RaiseCalling(-5);
    int result = 0;
    {
        WindowKeeper keeper(options.placementFile);
        std::unique_ptr<SDL_Window, WindowDeleter> window(
            keeper.Open(options.title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, options.width, options.height));
        std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(window ? CreateRenderer(window.get(), options.vsync)
                                                                       : nullptr);
        quietStart.reset();
        if (!renderer) {
            Log::Error(std::string("no window: ") + SDL_GetError());
            result = 1;
        } else {
            const ScreenLease lease(services, renderer.get());
            Time::SetLead(kRoutineLead);
            Loop(app, services, keeper, window.get(), renderer.get(), options).Run();
            Time::SetLead(0);
            keeper.Remember();
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return result;
}

}  // namespace plat::sdl
