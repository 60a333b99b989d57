/*
 * Carries out the app's platform requests through SDL and the file system. A screenshot takes two
 * steps: the request only queues a path, and CaptureRequested, run by the window loop after
 * drawing, reads the frame once and writes it to each queued path. Both steps need the renderer
 * lent through SetScreen. The data directory is settled on first use and also backs up the
 * pictures folder.
 */
#include "platform/sdl/SdlServices.h"

#include <SDL_image.h>

#include "platform/App.h"
#include "platform/Errors.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/UserDirs.h"
#include "platform/sdl/UserDataDirectory.h"

namespace plat::sdl {

SdlServices::SdlServices(std::filesystem::path textDir, std::optional<std::filesystem::path> dataDir)
    : texts_(std::move(textDir)), dataDir_(std::move(dataDir)) {}

std::filesystem::path SdlServices::DefaultDataDirectory() {
#if defined(__linux__) && !defined(__ANDROID__)
    return UserDataDirectory::FromEnvironment();
#else
    char* pref = SDL_GetPrefPath("Quillory", "cantrelo");
    if (pref == nullptr) {
        throw FileError(std::string("no data directory: ") + SDL_GetError());
    }
    std::filesystem::path dir(pref);
    // The path holds its own copy by now, and SDL's string is the caller's to free.
    SDL_free(pref);
    return dir;
#endif
}

std::string SdlServices::LoadTextResource(const std::string& name) {
    return texts_.Load(name);
}

std::filesystem::path SdlServices::DataDirectory() {
    if (!dataDir_) {
        dataDir_ = DefaultDataDirectory();
    }
    // A directory that already exists sets no error. Creation is tried on each call, so one
    // deleted during the run comes back.
    std::error_code ec;
    std::filesystem::create_directories(*dataDir_, ec);
    if (ec) {
        throw FileError("cannot create data directory " + dataDir_->string() + ": " + ec.message());
    }
    return *dataDir_;
}

// SDL hands the address to the system's opener directly; no shell sees it.
void SdlServices::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("cannot open " + url + ": " + SDL_GetError());
    }
}

void SdlServices::ShowAlert(const std::string& title, const std::string& message) {
    // Comes before the box, which blocks until the user dismisses it.
    Services::ShowAlert(title, message);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
        Log::Error(std::string("cannot show a message box: ") + SDL_GetError());
    }
}

void SdlServices::SaveScreenshot(const std::string& fileName) {
    if (screen_ == nullptr) {
        throw ResourceError("no screen to capture");
    }
    const std::filesystem::path name(fileName);
    // An absolute name is kept and no folder is looked up; "a.png" becomes a.png inside
    // ScreenshotDirectory().
    pendingShots_.push_back(name.is_absolute() ? name : ScreenshotDirectory() / name);
}

// Where the user looks for pictures; the data directory when the desktop names none.
std::filesystem::path SdlServices::ScreenshotDirectory() {
    if (auto pictures = UserDirs::Pictures()) {
        return *pictures;
    }
    return DataDirectory();
}

void SdlServices::CaptureRequested(const SDL_Rect& frame) {
    // Runs for each drawn frame, so it leaves before allocating a surface when nothing is queued.
    if (pendingShots_.empty() || screen_ == nullptr) {
        return;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, frame.w, frame.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (shot == nullptr) {
        Log::Error(std::string("screenshot: ") + SDL_GetError());
        // Dropped on failure too, or each later frame would try again.
        pendingShots_.clear();
        return;
    }
    // Must happen before the present, after which the back buffer's content is undefined. Only the
    // given rect is read, at the surface's own size.
    if (SDL_RenderReadPixels(screen_, &frame, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0) {
        for (const auto& path : pendingShots_) {
            if (IMG_SavePNG(shot, path.string().c_str()) != 0) {
                Log::Error("cannot write screenshot " + path.string() + ": " + IMG_GetError());
            } else {
                Log::Info("screenshot saved to " + path.string());
            }
        }
    } else {
        Log::Error(std::string("screenshot: ") + SDL_GetError());
    }
    SDL_FreeSurface(shot);
    pendingShots_.clear();
}

std::int64_t SdlServices::LocalTimeTicks() {
    return LocalClock::TicksNow();
}

bool SdlServices::KeyWentDown(Key key) const {
    // With no current app, no key counts as pressed.
    App* app = App::Current();
    return app != nullptr && app->Events().KeyWentDown(key);
}

}  // namespace plat::sdl
