#pragma once

// A headless app for tests: services over a temporary data directory, the
// silent audio sink, and a simulated clock of 1/60 s frames.
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/App.h"
#include "platform/AudioDevice.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/headless/AudioSink.h"
#include "platform/headless/HeadlessServices.h"

namespace testing_support {

inline std::filesystem::path FreshDirectory(const std::string& tag) {
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("cantrelo-test-" + tag + "-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

class TestApp {
public:
    explicit TestApp(std::unique_ptr<plat::UiNode> root, const std::string& tag = "app")
        : dataDir_(FreshDirectory(tag)),
          services_(std::filesystem::path(CANTRELO_ASSETS_DIR) / "text", dataDir_),
          app_(std::move(root)) {
        plat::InstallServices(&services_);
        plat::InstallAudio(&audio_);
        plat::Log::SetQuiet(true);
        plat::Log::Clear();
    }
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;
    ~TestApp() {
        plat::InstallAudio(nullptr);
        plat::InstallServices(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    plat::App& App() { return app_; }
    plat::UiNode& Root() { return app_.Root(); }
    plat::HeadlessServices& Services() { return services_; }
    plat::AudioSink& Audio() { return audio_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    double Now() const { return static_cast<double>(frames_) / 60.0; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app_.Frame(Now());
            ++frames_;
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    // Press and release at the centre of a node, through hit-testing, in one frame;
    // a node in a scrolled list is scrolled into view first, as a finger would.
    void Tap(const plat::UiNode& node) {
        app_.LayoutNow();
        if (plat::Layout::ScrollIntoView(node)) {
            app_.LayoutNow();
        }
        const plat::Vec2 p = node.WorldRect().Center();
        app_.Events().Queue({plat::PointerEvent::Kind::Down, p, 0});
        app_.Events().Queue({plat::PointerEvent::Kind::Up, p, 0});
        Frames(1);
    }

private:
    std::filesystem::path dataDir_;
    plat::HeadlessServices services_;
    plat::AudioSink audio_;
    plat::App app_;
    long frames_ = 0;
};

}  // namespace testing_support
