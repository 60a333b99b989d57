/*
 * Holds the process-wide audio output and instrument name, with a silent device standing in so
 * that Audio can always return a reference.
 */
#include "platform/AudioDevice.h"

namespace plat {
namespace {

class SilentDevice : public AudioDevice {
public:
    using AudioDevice::Play;
    void Play(int /*player*/, const std::string& /*clip*/, double /*at*/, const std::string& /*instrument*/) override {}
    void Stop(int /*player*/) override {}
    [[nodiscard]] bool IsPlaying(int /*player*/) const override { return false; }
};

SilentDevice silent;
AudioDevice* installed = nullptr;
std::string current = "piano";

}  // namespace

// The instrument is read at the call, so changing it later does not affect a note already sent.
void AudioDevice::Play(int player, const std::string& clip, double at) {
    Play(player, clip, at, current);
}

const std::string& CurrentInstrument() {
    return current;
}
void SetInstrument(const std::string& instrument) {
    current = instrument;
}

AudioDevice& Audio() {
    return installed != nullptr ? *installed : silent;
}
// The device is not owned: install null before destroying it, which brings back the silent one.
void InstallAudio(AudioDevice* device) {
    installed = device;
}

}  // namespace plat
