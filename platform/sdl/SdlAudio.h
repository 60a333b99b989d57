#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/AudioDevice.h"
#include "platform/AudioLog.h"
#include "platform/sdl/SampleBank.h"
#include "platform/sdl/StreamClock.h"
#include "platform/sdl/VoiceMixer.h"

namespace plat::sdl {

// Note players on an SDL audio device with a mixer of our own: each clip is
// <notesDir>/<instrument>/<clip>.flac, decoded when a note first needs it (or
// when it is prepared) into a SampleBank; each note starts at the sample of
// its time on the app's clock, a fixed look-ahead after it. Without a sound
// device the players stay silent (and say they are not playing); the log still
// lists every note event. After a few seconds of silence the device is closed,
// so that an idle app costs no wake-ups; the next note opens it again and starts
// on its sample like any other.
class SdlAudio : public AudioDevice {
public:
    // Frames per device buffer (about 2.9 ms), and how long after its time a
    // note sounds: more than a buffer, short enough that a tap is heard at
    // once. Routine steps also run a little early (the window's loop), so a
    // frame that wakes late still places its notes on their sample. Chosen by
    // measurement (bench/README.md).
    static constexpr int kDefaultChunk = 128;
    static constexpr double kLookAhead = 0.005;
    static constexpr int kRate = kSampleRate;
    // Silence before the device is closed: longer than any pause inside an exam.
    static constexpr double kDefaultPauseAfter = 5.0;
    enum class Opening { Now, Later };

    // With Opening::Later nothing is opened until OpenInBackground().
    explicit SdlAudio(std::filesystem::path notesDir, int chunkSize = kDefaultChunk, Opening when = Opening::Now);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // Opens the device on a thread of its own, so that a missing or slow device
    // never holds up the window. Any later call waits for it. No sample is read
    // until a note needs it.
    void OpenInBackground();

    // Open, or closed for silence and opened again by the next note.
    [[nodiscard]] bool IsOpen() const;
    // Seconds of silence before the device is closed; infinity keeps it open
    // (a recording through SDL's disk driver starts a new file at every opening).
    void SetPauseAfter(double seconds);
    // Closed for silence now, and how many times it was.
    [[nodiscard]] bool Paused() const;
    [[nodiscard]] int Pauses() const;
    [[nodiscard]] int ChunkSize() const { return chunkSize_; }
    void SetLog(std::unique_ptr<AudioLog> log) { log_ = std::move(log); }
    // Loads every sample of the instrument in use now (for measuring programs).
    void PreloadAll();

    using AudioDevice::Play;
    void Play(int player, const std::string& clip, double at, const std::string& instrument) override;
    void Stop(int player) override;
    void Prepare(const std::string& instrument, const std::vector<std::string>& clips) override;
    void SetVolume(float volume) override;
    [[nodiscard]] bool IsPlaying(int player) const override;
    // False once opening the device has failed; while it is still being opened it counts as there.
    [[nodiscard]] bool HasOutput() const override { return !missing_; }
    // Opens a device closed for silence, so the note a tap's release plays does not wait for it.
    void Wake() override;

    // Players sounding now.
    [[nodiscard]] int Voices() const;
    [[nodiscard]] std::size_t LoadedClips() const;
    // Bytes of the samples in memory.
    [[nodiscard]] std::size_t LoadedBytes() const;
    // Notes that reached the mixer after their sample, and the worst by how many samples.
    [[nodiscard]] std::int64_t LateStarts() const;
    [[nodiscard]] std::int64_t WorstLateness() const;
    // How the device's thread is scheduled ("SCHED_RR 5", "nice 0"); empty before its first buffer.
    [[nodiscard]] std::string ThreadScheduling() const;

    // Sees every buffer handed to the device (interleaved, ChannelCount() channels)
    // with the stream sample of its first frame and the app time it was asked for.
    using Probe = void (*)(void* user, const std::int16_t* frames, int count, std::int64_t first, double askedAt);
    void SetProbe(Probe probe, void* user);
    static constexpr int kChannels = 2;

private:
    static void Callback(void* self, Uint8* stream, int len);
    void WaitReady() const;
    // Starts SDL's audio subsystem once; false (and the device counted missing) when it cannot.
    bool StartSubsystem();
    bool OpenDevice();
    // The pauser's thread: closes the device once it has been silent long enough.
    void PauseWhenSilent();
    // Opens the device closed for silence again; its stream goes on from the mixer's position.
    void Resume();
    const VoiceMixer::Clip* Clip(const std::string& instrument, const std::string& clip);
    // Whether a voice sounds a sample (which the bank then keeps); the device lock is taken.
    bool Sounds(const VoiceMixer::Clip* clip) const;

    std::filesystem::path notesDir_;
    int chunkSize_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
    mutable std::thread opening_;
    // Held by every call from the app and by the pauser: the device is opened
    // and closed under it. The device's own thread never takes it.
    mutable std::mutex control_;
    std::condition_variable wake_;
    std::thread pauser_;
    bool quit_ = false;
    bool paused_ = false;
    int pauses_ = 0;
    double pauseAfter_ = kDefaultPauseAfter;
    // The app time since which the mixer has been silent (infinity: sounding); the device lock.
    double silentSince_ = 0;
    bool prioritySet_ = false;
    std::string threadPriority_;
    // Mutable: counting what it keeps first takes in what it is still decoding.
    mutable SampleBank bank_;
    struct Started {
        std::string clip;
        std::string instrument;
    };
    // Players started and not stopped since, with their clip: what a stop event names.
    std::map<int, Started> voices_;
    // Shared with the device's thread: only under the device lock.
    VoiceMixer mixer_;
    StreamClock clock_{kRate, kLookAhead};
    Probe probe_ = nullptr;
    void* probeUser_ = nullptr;
    std::unique_ptr<AudioLog> log_;
    // Set by the thread that opens the device, read by the frame loop.
    std::atomic<bool> missing_{false};
};

}  // namespace plat::sdl
