/*
 * Serves the app from plain files, a simulated local time and an optional renderer. Local time is
 * a tick offset plus the frame clock, so setting or advancing it changes only the offset.
 * Screenshots need both a renderer and a current App.
 */
#include "platform/headless/HeadlessServices.h"

#include "platform/App.h"
#include "platform/Errors.h"
#include "platform/LocalClock.h"
#include "platform/Routine.h"

namespace plat {

HeadlessServices::HeadlessServices(std::filesystem::path textDir, std::filesystem::path dataDir)
    : texts_(std::move(textDir)),
      dataDir_(std::move(dataDir)),
      shotsDir_(dataDir_),
      startTicks_(LocalClock::TicksNow()) {}

std::string HeadlessServices::LoadTextResource(const std::string& name) {
    return texts_.Load(name);
}

std::filesystem::path HeadlessServices::DataDirectory() {
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    return dataDir_;
}

void HeadlessServices::SaveScreenshot(const std::string& fileName) {
    if (renderer_ == nullptr || App::Current() == nullptr) {
        throw ResourceError("no renderer");
    }
    const std::filesystem::path name(fileName);
    const std::filesystem::path path = name.is_absolute() ? name : shotsDir_ / name;
    // The layout is brought up to date first, since the picture is made from the node tree as it
    // stands.
    App::Current()->LayoutNow();
    renderer_->SavePng(App::Current()->Root(), path.string());
    screenshots_.push_back(path.string());
}

// The simulated clock drives the local time too, so names made from it are reproducible within a run.
std::int64_t HeadlessServices::LocalTimeTicks() {
    return startTicks_ + static_cast<std::int64_t>(Time::Now() * 10'000'000.0);
}

void HeadlessServices::SetLocalTime(std::int64_t ticks) {
    // Takes off the time already run, so that LocalTimeTicks returns `ticks` at this moment: after
    // 2 s, 20,000,000 is subtracted.
    startTicks_ = ticks - static_cast<std::int64_t>(Time::Now() * 10'000'000.0);
}

bool HeadlessServices::KeyWentDown(Key key) const {
    const App* app = App::Current();
    return app != nullptr && const_cast<App*>(app)->Events().KeyWentDown(key);
}

}  // namespace plat
