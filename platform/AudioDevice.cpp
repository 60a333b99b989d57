#include "platform/AudioDevice.h"

namespace plat {
namespace {

class SilentDevice : public AudioDevice {
public:
    void Play(int /*player*/, const std::string& /*clip*/, double /*at*/) override {}
    void Stop(int /*player*/) override {}
    [[nodiscard]] bool IsPlaying(int /*player*/) const override { return false; }
};

SilentDevice silent;
AudioDevice* installed = nullptr;

}  // namespace

AudioDevice& Audio() {
    return installed != nullptr ? *installed : silent;
}
void InstallAudio(AudioDevice* device) {
    installed = device;
}

}  // namespace plat
