#pragma once

// The real app in its window for the measuring programs: the shipped scene, the
// SDL services and our mixer, driven by a routine on the main thread that
// pushes input as SDL events, the way the window system delivers them.
#include <SDL.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/AAValores.h"
#include "platform/App.h"
#include "platform/AudioDevice.h"
#include "platform/Routine.h"
#include "platform/ScreenScript.h"
#include "platform/UiNode.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlServices.h"
#include "platform/sdl/SdlWindow.h"
#include "scene/Scene.h"
#include "scene/Theme.h"

namespace bench {

// The window size the rig opens (the app's default unless a program asks for another).
inline int windowW = 540;
inline int windowH = 960;

// Where a tap on the centre of that node lands in the window.
inline SDL_Point WhereNode(const plat::UiNode& node) {
    const plat::Vec2 c = node.WorldRect().Center();
    const plat::sdl::PixelRect p = plat::sdl::Letterbox::Fit(windowW, windowH).ToPixels(plat::Rect{c.x, c.y, 0, 0});
    return SDL_Point{p.x, p.y};
}

// Where a tap on the active node of that name lands in the window, if it is shown.
inline std::optional<SDL_Point> Where(const std::string& name) {
    plat::UiNode* node = plat::FindActive(name);
    if (node == nullptr) {
        std::fprintf(stderr, "no active node %s\n", name.c_str());
        return std::nullopt;
    }
    return WhereNode(*node);
}

// A press or a release there; SDL's queue takes events from any thread.
inline void PushButton(SDL_Point at, Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = at.x;
    e.button.y = at.y;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

// A press and release there.
inline void PushClick(SDL_Point at) {
    PushButton(at, SDL_MOUSEBUTTONDOWN);
    PushButton(at, SDL_MOUSEBUTTONUP);
}

// From the main thread (a driver routine): taps the active node of that name.
inline bool Click(const std::string& name) {
    const auto at = Where(name);
    if (at) {
        PushClick(*at);
    }
    return at.has_value();
}

// Taps level N's button on the levels panel, if it is shown.
inline bool ClickLevel(int level) {
    plat::UiNode* grid = plat::FindActive("Grid-Niveles");
    if (grid == nullptr || level < 1 || static_cast<std::size_t>(level) > grid->ChildCount()) {
        std::fprintf(stderr, "no level %d on the levels panel\n", level);
        return false;
    }
    PushClick(WhereNode(grid->Child(static_cast<std::size_t>(level - 1))));
    return true;
}

// A tap and the wait for the app to answer it, one step of a driver routine.
struct Step {
    const char* name;
    double wait;
};

// From the home panel: the custom panel's first column (two intervals) switched
// on and saved, which leaves the levels panel shown. A driver routine runs it as
// `for (const auto& s : kTwoIntervalsSaved) { Click(s.name); co_await WaitSeconds{s.wait}; }`.
inline constexpr std::array<Step, 3> kTwoIntervalsSaved{{
    {"Ir-Personalizar", 0.3},
    {"Toggle-Columna-1", 0.1},
    {"Button-Guardar", 0.3},
}};

// Runs a driver routine on a script of the root node.
struct Driver : plat::Script<Driver> {
    std::function<plat::Routine()> body;
    void Start() override { StartRoutine(body()); }
};

class Rig {
public:
    Rig(const std::filesystem::path& dataDir, int chunk)
        : services_(std::filesystem::path(CANTRELO_ASSETS_DIR) / "text", dataDir),
          audio_(CANTRELO_NOTES_DIR, chunk, plat::sdl::SdlAudio::Opening::Later) {
        plat::InstallServices(&services_);
        plat::InstallAudio(&audio_);
        AAValores::Reset();
        app_ = std::make_unique<plat::App>(scene::BuildScene());
        app_->Load();
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    ~Rig() {
        app_.reset();
        plat::InstallAudio(nullptr);
        plat::InstallServices(nullptr);
    }

    plat::App& App() { return *app_; }
    plat::sdl::SdlAudio& Audio() { return audio_; }

    int Run(std::function<plat::Routine()> body, std::function<void(double, double)> presented = nullptr) {
        app_->Root().AddScript<Driver>().body = std::move(body);
        plat::sdl::WindowOptions window;
        window.width = windowW;
        window.height = windowH;
        window.presented = std::move(presented);
        window.imagesDir = std::filesystem::path(CANTRELO_ASSETS_DIR) / "images";
        window.background = Theme::kBackground;
        window.bars = Theme::kBars;
        window.afterFirstFrame = [this] { audio_.OpenInBackground(); };
        return plat::sdl::RunWindow(*app_, services_, window);
    }

private:
    plat::sdl::SdlServices services_;
    plat::sdl::SdlAudio audio_;
    std::unique_ptr<plat::App> app_;
};

}  // namespace bench
