#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlServices.h"

namespace plat::sdl {
namespace {

constexpr Uint32 kFallbackFrameMs = 16;

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0U);
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) {
        return r;
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool HasVsync(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// Clears the services' hold on the screen however the loop ends.
struct ScreenLease {
    SdlServices& services;
    ScreenLease(SdlServices& s, SDL_Renderer* r) : services(s) { services.SetScreen(r); }
    ScreenLease(const ScreenLease&) = delete;
    ScreenLease& operator=(const ScreenLease&) = delete;
    ~ScreenLease() { services.SetScreen(nullptr); }
};

}  // namespace

int RunWindow(App& app, SdlServices& services, const WindowOptions& options) {
    // Touches arrive as finger events; mouse events are not turned into touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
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
    int result = 0;
    {
        std::unique_ptr<SDL_Window, WindowDeleter> window(
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(window ? CreateRenderer(window.get(), options.vsync)
                                                                       : nullptr);
        if (!renderer) {
            Log::Error(std::string("no window: ") + SDL_GetError());
            result = 1;
        } else {
            const bool vsync = HasVsync(renderer.get());
            SdlRenderer drawer(renderer.get(), options.imagesDir);
            drawer.SetBackground(options.background, options.bars);
            const ScreenLease lease(services, renderer.get());
            SdlInput input;
            const Uint64 start = SDL_GetPerformanceCounter();
            const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
            std::uint64_t frames = 0;
            while (!services.QuitRequested()) {
                const Uint32 frameStart = SDL_GetTicks();
                int ww = 0;
                int wh = 0;
                int ow = 0;
                int oh = 0;
                SDL_GetWindowSize(window.get(), &ww, &wh);
                SDL_GetRendererOutputSize(renderer.get(), &ow, &oh);
                input.SetScreen(Letterbox::Fit(ow, oh), ww, wh, ow, oh);
                SDL_Event e;
                while (SDL_PollEvent(&e) != 0) {
                    input.Handle(e, app.Events(), services);
                }
                if (services.QuitRequested()) {
                    break;
                }
                app.Frame(static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency);
                const bool hidden =
                    (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
                if (!hidden) {
                    drawer.Draw(app.Root(), ow, oh);
                    const PixelRect& f = drawer.Box().Frame();
                    services.CaptureRequested(SDL_Rect{f.x, f.y, f.w, f.h});
                    SDL_RenderPresent(renderer.get());
                }
                if (!vsync || hidden) {
                    const Uint32 spent = SDL_GetTicks() - frameStart;
                    if (spent < kFallbackFrameMs) {
                        SDL_Delay(kFallbackFrameMs - spent);
                    }
                }
                if (options.maxFrames != 0 && ++frames >= options.maxFrames) {
                    break;
                }
            }
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return result;
}

}  // namespace plat::sdl
