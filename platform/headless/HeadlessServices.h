#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FrameRenderer.h"
#include "platform/Services.h"
#include "platform/TextResources.h"

namespace plat {

// Services of a run without any device: files in a given data directory,
// screenshots through an optional offscreen renderer, links only recorded.
class HeadlessServices : public Services {
public:
    HeadlessServices(std::filesystem::path textDir, std::filesystem::path dataDir);

    std::string LoadTextResource(const std::string& name) override;
    std::filesystem::path DataDirectory() override;
    void Quit() override { quit_ = true; }
    [[nodiscard]] bool QuitRequested() const override { return quit_; }
    void OpenUrl(const std::string& url) override { openedUrls_.push_back(url); }
    void SaveScreenshot(const std::string& fileName) override;
    std::int64_t LocalTimeTicks() override;
    // Scripts that simulate days: the local time is `ticks` now and runs on with the clock.
    void SetLocalTime(std::int64_t ticks);
    void AdvanceLocalTime(std::int64_t ticks) { startTicks_ += ticks; }
    [[nodiscard]] bool KeyWentDown(Key key) const override;

    void SetRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
    [[nodiscard]] FrameRenderer* Renderer() const { return renderer_; }
    void SetShotsDirectory(std::filesystem::path dir) { shotsDir_ = std::move(dir); }
    [[nodiscard]] const std::filesystem::path& ShotsDirectory() const { return shotsDir_; }
    [[nodiscard]] const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    [[nodiscard]] const std::vector<std::string>& Screenshots() const { return screenshots_; }

private:
    TextResources texts_;
    std::filesystem::path dataDir_;
    std::filesystem::path shotsDir_;
    FrameRenderer* renderer_ = nullptr;
    bool quit_ = false;
    std::int64_t startTicks_;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> screenshots_;
};

}  // namespace plat
