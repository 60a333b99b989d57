/*
 * Plays notes through an SDL output device that is opened, closed after a silence and reopened as
 * notes come. Calls from the app first let a background opening finish, then take control_, and
 * take the device lock last, where they touch what the audio callback shares. The callback reports
 * the stream's position to the clock, mixes the voices and notes since when they are silent. The
 * pauser thread reads that time and closes the device; Play reopens it, turns the note's time into
 * a sample and hands the clip to the mixer. Wake is the exception: it gives up instead of waiting.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/sdl/AppClock.h"
#include "platform/sdl/ThreadPriority.h"

namespace plat::sdl {
namespace {

// Holds the device's lock (the mixing thread's) for one change of the voices.
class DeviceLock {
public:
    // Device 0 means closed: no callback runs that would have to be kept out, so callers may take
    // the lock without asking first.
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_ != 0) {
            SDL_LockAudioDevice(device_);
        }
    }
    // A copy would unlock the device a second time.
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
    ~DeviceLock() {
        if (device_ != 0) {
            SDL_UnlockAudioDevice(device_);
        }
    }

private:
    // A copy of the id, so that the unlock goes to the device that was locked.
    SDL_AudioDeviceID device_;
};

// How often the pauser looks at a silent device at most.
constexpr double kPauserLook = 0.5;
// Infinity stands for "not silent": adding the pause and subtracting the time leaves it infinite,
// so the pauser never finds it due.
constexpr double kSounding = std::numeric_limits<double>::infinity();
// Below the sound server's own threads (PipeWire and PulseAudio take 20 and more).
constexpr int kAudioRealTime = 10;

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path notesDir, int chunkSize, Opening when)
    : notesDir_(std::move(notesDir)), chunkSize_(chunkSize), bank_(notesDir_) {
    if (when == Opening::Now) {
        OpenDevice();
    }
}

// The order matters: the opening thread may start the pauser, so it is joined first. With both
// threads gone nobody else opens or closes the device, and closing it ends the callback before the
// members it uses are destroyed.
SdlAudio::~SdlAudio() {
    WaitReady();
    {
        const std::lock_guard<std::mutex> hold(control_);
        // Set under control_, which the pauser holds from its test of quit_ until it waits; the
        // notify can't fall between the two and be lost.
        quit_ = true;
    }
    wake_.notify_all();
    if (pauser_.joinable()) {
        pauser_.join();
    }
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudio::StartSubsystem() {
    if (subsystem_) {
        return true;
    }
    ThreadPriority::AskRealTimeForAudio();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("no sound device: ") + SDL_GetError());
        missing_ = true;
        return false;
    }
    // Remembered so that one start is matched by one quit in the destructor; SDL counts the starts
    // of a subsystem.
    subsystem_ = true;
    return true;
}

// Runs under control_, except in the constructor, where no other thread exists yet. On failure
// device_ stays 0 and missing_ is set.
bool SdlAudio::OpenDevice() {
    if (device_ != 0) {
        return true;
    }
    if (!StartSubsystem()) {
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = static_cast<Uint16>(chunkSize_);
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    // SDL converts if the device wants another format; the buffer size is ours.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device_ == 0) {
        Log::Error(std::string("no sound device: ") + SDL_GetError());
        missing_ = true;
        return false;
    }
    // The stream starts about now from the mixer's position (0, or where it was
    // when the device was closed for silence); the first note sets the clock's
    // map afresh from it, as after any silence.
    silentSince_ = AppClock::Seconds();
    // SDL opens a device paused, so the callback does not run until the unpausing below, and these
    // fields need no device lock here.
    clock_.Buffer(mixer_.Position(), silentSince_);
    prioritySet_ = false;
    SDL_PauseAudioDevice(device_, 0);
    // One pauser serves all openings. Started from here it first blocks on control_, until the
    // caller that is opening the device lets go.
    if (!pauser_.joinable()) {
        pauser_ = std::thread([this] { PauseWhenSilent(); });
    }
    return true;
}

void SdlAudio::PauseWhenSilent() {
    std::unique_lock<std::mutex> hold(control_);
    while (!quit_) {
        double wait = kPauserLook;
        if (device_ != 0) {
            bool silent = false;
            double since = kSounding;
            {
                // Released again before the device is closed: closing waits for the device's
                // thread, and that thread needs this lock to finish its buffer.
                const DeviceLock lock(device_);
                silent = mixer_.Idle();
                since = silentSince_;
            }
            // With a pause of 5 s and silence since 100.0, at 104.8 there is 0.2 s left, so the
            // next look comes after 0.2 s instead of 0.5. An infinite pause or a mixer still
            // marked as sounding leaves this infinite, and the device stays open.
            const double left = since + pauseAfter_ - AppClock::Seconds();
            if (silent && left <= 0) {
                // Under control_: no note can start while the device goes.
                SDL_CloseAudioDevice(device_);
                device_ = 0;
                paused_ = true;
                ++pauses_;
            } else if (silent && std::isfinite(left)) {
                wait = std::min(wait, left);
            }
        }
        // Lets go of control_ while waiting, so that the app's calls get through. An early wake-up
        // does no harm: the loop works everything out again.
        wake_.wait_for(hold, std::chrono::duration<double>(wait));
    }
}

// The caller holds control_. If the device cannot be opened again, paused_ is already false and
// device_ still 0: IsOpen turns false and later notes do not try again.
void SdlAudio::Resume() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    OpenDevice();
}

void SdlAudio::Wake() {
    // Never waits: while the device is being opened, loaded or closed there is nothing to wake.
    const std::unique_lock<std::mutex> hold(control_, std::try_to_lock);
    // A wake that finds the lock taken is dropped; Play resumes the device itself. WaitReady is
    // left out here because it could block.
    if (hold.owns_lock()) {
        Resume();
    }
}

void SdlAudio::SetPauseAfter(double seconds) {
    WaitReady();
    {
        const std::lock_guard<std::mutex> hold(control_);
        pauseAfter_ = seconds;
    }
    // The pauser may be waiting by the old value; this makes it reckon with the new one at once.
    wake_.notify_all();
}

bool SdlAudio::Paused() const {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    return paused_;
}

int SdlAudio::Pauses() const {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    return pauses_;
}

void SdlAudio::OpenInBackground() {
    // Assigning to a std::thread that is still joinable would end the program, so an earlier
    // opening is joined first.
    WaitReady();
    if (device_ != 0) {
        return;
    }
    // The subsystem is started here, on the thread that owns SDL; only the slow
    // part (the device and the files) goes to the other thread.
    if (!StartSubsystem()) {
        return;
    }
    opening_ = std::thread([this] {
        const std::lock_guard<std::mutex> hold(control_);
        OpenDevice();
    });
}

// Must come before control_ is taken: the opening thread needs control_ to finish, so joining it
// while holding the mutex would deadlock. After the first join the thread is no longer joinable
// and this returns at once.
void SdlAudio::WaitReady() const {
    if (opening_.joinable()) {
        opening_.join();
    }
}

bool SdlAudio::IsOpen() const {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    return device_ != 0 || paused_;
}

// Runs on the device's thread, where SDL already holds the device lock. It must not take control_:
// an app call may hold that while waiting for the device lock.
void SdlAudio::Callback(void* self, Uint8* stream, int len) {
    auto& audio = *static_cast<SdlAudio*>(self);
    if (!audio.prioritySet_) {
        // Each opening has a thread of its own; where real time was refused it takes a nice.
        ThreadPriority::RealTimeCalling(kAudioRealTime);
        ThreadPriority::RaiseCalling(-11);
        audio.prioritySet_ = true;
        audio.threadPriority_ = ThreadPriority::DescribeCalling();
    }
    const double now = AppClock::Seconds();
    // 512 bytes are 256 values of 16 bits, or 128 frames of two channels.
    const int frames = len / static_cast<int>(sizeof(std::int16_t)) / kChannels;
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    // Read before Mix, so that it names the first frame of this buffer for the clock and the
    // probe.
    const std::int64_t first = audio.mixer_.Position();
    audio.clock_.Buffer(first, now);
    audio.mixer_.Mix(out, frames, kChannels);
    // The time is set at the change from sounding to silent and then left alone, so it marks the
    // start of the silence, not its latest buffer.
    if (!audio.mixer_.Idle()) {
        audio.silentSince_ = kSounding;
    } else if (audio.silentSince_ == kSounding) {
        audio.silentSince_ = now;
    }
    if (audio.probe_ != nullptr) {
        audio.probe_(audio.probeUser_, out, frames, first, now);
    }
}

void SdlAudio::SetProbe(Probe probe, void* user) {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    // Both fields change under the lock, so the callback never pairs a new function with the old
    // user pointer.
    const DeviceLock lock(device_);
    probe_ = probe;
    probeUser_ = user;
}

void SdlAudio::PreloadAll() {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    // The device lock is taken for single questions inside Sounds, not for the whole loading,
    // which would hold up the callback.
    bank_.LoadInstrument(CurrentInstrument(), [this](const VoiceMixer::Clip* c) { return Sounds(c); });
}

bool SdlAudio::Sounds(const VoiceMixer::Clip* clip) const {
    // The pauser closes the device only when the mixer is idle, so no voice needs a clip then.
    if (device_ == 0) {
        return false;
    }
    const DeviceLock lock(device_);
    return mixer_.Uses(clip);
}

const VoiceMixer::Clip* SdlAudio::Clip(const std::string& instrument, const std::string& clip) {
    // Without a device nothing is decoded. One closed for silence counts as there, since the next
    // note opens it.
    if (device_ == 0 && !paused_) {
        return nullptr;
    }
    return bank_.Get(instrument, clip, [this](const VoiceMixer::Clip* c) { return Sounds(c); });
}

void SdlAudio::Prepare(const std::string& instrument, const std::vector<std::string>& clips) {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    if (device_ == 0 && !paused_) {
        return;
    }
    // Decoded off the frame thread; the note's Play takes them when they are ready.
    for (const std::string& clip : clips) {
        bank_.Prefetch(instrument, clip);
    }
}

void SdlAudio::SetVolume(float volume) {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    const DeviceLock lock(device_);
    mixer_.SetVolume(std::clamp(volume, 0.0F, 1.0F));
}

std::size_t SdlAudio::LoadedClips() const {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    bank_.Settle([this](const VoiceMixer::Clip* c) { return Sounds(c); });
    return bank_.Count();
}

std::size_t SdlAudio::LoadedBytes() const {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    bank_.Settle([this](const VoiceMixer::Clip* c) { return Sounds(c); });
    return bank_.Bytes();
}

void SdlAudio::Play(int player, const std::string& clip, double at, const std::string& instrument) {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    // Recorded even without a device, so that Stop can log the clip. A second Play replaces the
    // record, and one Stop ends both.
    voices_[player] = Started{clip, instrument};
    Resume();
    // Comes after Resume, since Clip goes by device_, and before the device lock, since fetching a
    // clip may take longer than a buffer lasts.
    const VoiceMixer::Clip* samples = Clip(instrument, clip);
    std::int64_t sample = AudioLog::SampleAt(at);
    if (device_ != 0) {
        const DeviceLock lock(device_);
        // Position, idleness and start share one lock, so no buffer is mixed between choosing the
        // sample and starting on it. The log then gets this sample instead of the one reckoned
        // from the time alone.
        sample = clock_.SampleFor(at, AppClock::Seconds(), mixer_.Idle(), mixer_.Position());
        mixer_.Start(player, samples, sample);
    }
    if (log_) {
        log_->Write(at, "play", clip, sample, instrument);
    }
}

void SdlAudio::Stop(int player) {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    const auto it = voices_.find(player);
    // A player never started, or already stopped, leaves no log line.
    if (it == voices_.end()) {
        return;
    }
    std::int64_t sample = AudioLog::SampleAt(Time::Timeline());
    if (device_ != 0) {
        const DeviceLock lock(device_);
        mixer_.Release(player);
        sample = mixer_.Position();
    }
    if (log_) {
        log_->Write(Time::Timeline(), "stop", it->second.clip, sample, it->second.instrument);
    }
    // Erased last, because the log line above still reads the clip through the iterator.
    voices_.erase(it);
}

bool SdlAudio::IsPlaying(int player) const {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    if (device_ == 0) {
        return false;
    }
    const DeviceLock lock(device_);
    return mixer_.Sounding(player);
}

int SdlAudio::Voices() const {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    const DeviceLock lock(device_);
    // Asks the mixer rather than voices_, which keeps a player until Stop even when its clip has
    // run out.
    return mixer_.Voices();
}

std::int64_t SdlAudio::LateStarts() const {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    const DeviceLock lock(device_);
    return mixer_.LateStarts();
}

std::int64_t SdlAudio::WorstLateness() const {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    const DeviceLock lock(device_);
    return mixer_.WorstLateness();
}

}  // namespace plat::sdl

namespace plat::sdl {

std::string SdlAudio::ThreadScheduling() const {
    WaitReady();
    const std::lock_guard<std::mutex> hold(control_);
    const DeviceLock lock(device_);
    // The callback writes this string; the copy returned is made before the locks are released.
    return threadPriority_;
}

}  // namespace plat::sdl
