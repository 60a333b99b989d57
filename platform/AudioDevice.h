#pragma once

#include <string>
#include <vector>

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

    // Starts clip (a MIDI number) of an instrument (a folder of samples, "piano").
    virtual void Play(int player, const std::string& clip, double at, const std::string& instrument) = 0;
    // Of the instrument in use (SetInstrument).
    void Play(int player, const std::string& clip, double at);
    virtual void Stop(int player) = 0;
    // The notes that may sound next: a device that loads samples loads them now,
    // so those notes start on their sample.
    virtual void Prepare(const std::string& /*instrument*/, const std::vector<std::string>& /*clips*/) {}
    // 0 (silent) to 1 (as rendered).
    virtual void SetVolume(float /*volume*/) {}
    [[nodiscard]] virtual bool IsPlaying(int player) const = 0;
    // False when no sound reaches the user (no sound device): the players stay silent.
    [[nodiscard]] virtual bool HasOutput() const { return true; }
    // A finger or button went down: a note may follow its release, so a device
    // closed for silence opens again now.
    virtual void Wake() {}
};

// Output samples per second of every device and of the audio log's sample times.
constexpr int kSampleRate = 44100;

// The instrument players sound in (the folder of its samples); "piano" until set.
const std::string& CurrentInstrument();
void SetInstrument(const std::string& instrument);

// The installed device; a silent sink when none was installed.
AudioDevice& Audio();
void InstallAudio(AudioDevice* device);

}  // namespace plat
