#pragma once

#include <string>

namespace plat {

// Where note players send their sound. Each player is one voice: playing it
// again restarts its clip; many players sound at once. A note is placed at its
// time on the app's clock (the routine timeline), not when the call happens.
class AudioDevice {
public:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    virtual ~AudioDevice() = default;

    virtual void Play(int player, const std::string& clip, double at) = 0;
    virtual void Stop(int player) = 0;
    [[nodiscard]] virtual bool IsPlaying(int player) const = 0;
    // False when no sound reaches the user (no sound device): the players stay silent.
    [[nodiscard]] virtual bool HasOutput() const { return true; }
    // A finger or button went down: a note may follow its release, so a device
    // closed for silence opens again now.
    virtual void Wake() {}
};

// Output samples per second of every device and of the audio log's sample times.
constexpr int kSampleRate = 44100;

// The installed device; a silent sink when none was installed.
AudioDevice& Audio();
void InstallAudio(AudioDevice* device);

}  // namespace plat
