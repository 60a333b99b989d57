#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/TextResources.h"

namespace plat::sdl {

// Services on the real device: texts from assets/text, the user's data directory
// (under the XDG data home on Linux, SDL's preference path elsewhere, unless one
// is given), the system browser, screenshots of the window's frames.
class SdlServices : public Services {
public:
    SdlServices(std::filesystem::path textDir, std::optional<std::filesystem::path> dataDir);

    std::string LoadTextResource(const std::string& name) override;
    std::filesystem::path DataDirectory() override;
    void Quit() override { quit_ = true; }
    [[nodiscard]] bool QuitRequested() const override { return quit_; }
    void OpenUrl(const std::string& url) override;
    // The frame drawn next is saved when it is shown; a relative name lands in the
    // user's pictures folder, or in the data directory when there is none.
    void SaveScreenshot(const std::string& fileName) override;
    std::int64_t LocalTimeTicks() override;
    [[nodiscard]] bool KeyWentDown(Key key) const override;
    // A message box of its own (no window needed); standard error too, for logs and
    // for machines where no box can be shown.
    void ShowAlert(const std::string& title, const std::string& message) override;

    // The window that shows the frames, while it runs (null: no screen to capture).
    void SetScreen(SDL_Renderer* renderer) { screen_ = renderer; }
    // Writes the screenshots asked for, from the frame drawn on the screen and not yet presented.
    void CaptureRequested(const SDL_Rect& frame);

private:
    std::filesystem::path ScreenshotDirectory();
    static std::filesystem::path DefaultDataDirectory();

    TextResources texts_;
    std::optional<std::filesystem::path> dataDir_;
    SDL_Renderer* screen_ = nullptr;
    std::vector<std::filesystem::path> pendingShots_;
    bool quit_ = false;
};

}  // namespace plat::sdl
