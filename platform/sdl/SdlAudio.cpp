#include "platform/sdl/SdlAudio.h"

#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/TextResources.h"
#include "platform/sdl/AppClock.h"

namespace plat::sdl {
namespace {

// Holds the device's lock (the mixing thread's) for one change of the voices.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_ != 0) {
            SDL_LockAudioDevice(device_);
        }
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
    ~DeviceLock() {
        if (device_ != 0) {
            SDL_UnlockAudioDevice(device_);
        }
    }

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path notesDir, int chunkSize, Opening when)
    : notesDir_(std::move(notesDir)), chunkSize_(chunkSize) {
    if (when == Opening::Now) {
        OpenDevice();
    }
}

SdlAudio::~SdlAudio() {
    WaitReady();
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
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("no sound device: ") + SDL_GetError());
        missing_ = true;
        return false;
    }
    subsystem_ = true;
    return true;
}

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
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::OpenInBackground() {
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
        if (OpenDevice()) {
            LoadAll();
        }
    });
}

void SdlAudio::WaitReady() const {
    if (opening_.joinable()) {
        opening_.join();
    }
}

bool SdlAudio::IsOpen() const {
    WaitReady();
    return device_ != 0;
}

void SdlAudio::Callback(void* self, Uint8* stream, int len) {
    auto& audio = *static_cast<SdlAudio*>(self);
    const double now = AppClock::Seconds();
    const int frames = len / static_cast<int>(sizeof(std::int16_t)) / kChannels;
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const std::int64_t first = audio.mixer_.Position();
    audio.clock_.Buffer(first, now);
    audio.mixer_.Mix(out, frames, kChannels);
    if (audio.probe_ != nullptr) {
        audio.probe_(audio.probeUser_, out, frames, first, now);
    }
}

void SdlAudio::SetProbe(Probe probe, void* user) {
    WaitReady();
    const DeviceLock lock(device_);
    probe_ = probe;
    probeUser_ = user;
}

void SdlAudio::PreloadAll() {
    WaitReady();
    LoadAll();
}

void SdlAudio::LoadAll() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(notesDir_, ec)) {
        const auto& path = entry.path();
        if (entry.is_regular_file(ec) && path.extension() == ".wav") {
            Clip(path.stem().string());
        }
    }
}

std::unique_ptr<VoiceMixer::Clip> SdlAudio::Load(const std::filesystem::path& path) const {
    SDL_AudioSpec formato{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path.string().c_str(), &formato, &data, &bytes) == nullptr) {
        Log::Error("cannot load note sample " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    // Kept as mono 16-bit at the stream's rate, whatever the file holds.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, formato.format, formato.channels, formato.freq, AUDIO_S16SYS, 1, kRate) < 0) {
        Log::Error("cannot convert note sample " + path.string() + ": " + SDL_GetError());
        SDL_FreeWAV(data);
        return nullptr;
    }
    auto clip = std::make_unique<VoiceMixer::Clip>();
    if (cvt.needed == 0) {
        clip->assign(reinterpret_cast<const std::int16_t*>(data),
                     reinterpret_cast<const std::int16_t*>(data) + bytes / sizeof(std::int16_t));
    } else {
        std::vector<Uint8> work(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult));
        std::copy(data, data + bytes, work.begin());
        cvt.buf = work.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("cannot convert note sample " + path.string() + ": " + SDL_GetError());
            SDL_FreeWAV(data);
            return nullptr;
        }
        const auto* s = reinterpret_cast<const std::int16_t*>(work.data());
        clip->assign(s, s + cvt.len_cvt / static_cast<int>(sizeof(std::int16_t)));
    }
    SDL_FreeWAV(data);
    return clip;
}

const VoiceMixer::Clip* SdlAudio::Clip(const std::string& clip) {
    if (const auto it = clips_.find(clip); it != clips_.end()) {
        return it->second.get();
    }
    if (device_ == 0) {
        return nullptr;
    }
    std::unique_ptr<VoiceMixer::Clip> loaded;
    if (TextResources::IsPlainName(clip)) {
        loaded = Load(notesDir_ / (clip + ".wav"));
    } else {
        Log::Error("no note sample named \"" + clip + "\"");
    }
    // A clip that failed stays silent without asking the disk again.
    const VoiceMixer::Clip* result = loaded.get();
    clips_[clip] = std::move(loaded);
    return result;
}

std::size_t SdlAudio::LoadedClips() const {
    WaitReady();
    return clips_.size();
}

void SdlAudio::Play(int player, const std::string& clip, double at) {
    WaitReady();
    voices_[player] = clip;
    const VoiceMixer::Clip* samples = Clip(clip);
    std::int64_t sample = AudioLog::SampleAt(at);
    if (device_ != 0) {
        const DeviceLock lock(device_);
        sample = clock_.SampleFor(at, AppClock::Seconds(), mixer_.Idle(), mixer_.Position());
        mixer_.Start(player, samples, sample);
    }
    if (log_) {
        log_->Write(at, "play", clip, sample);
    }
}

void SdlAudio::Stop(int player) {
    WaitReady();
    const auto it = voices_.find(player);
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
        log_->Write(Time::Timeline(), "stop", it->second, sample);
    }
    voices_.erase(it);
}

bool SdlAudio::IsPlaying(int player) const {
    WaitReady();
    if (device_ == 0) {
        return false;
    }
    const DeviceLock lock(device_);
    return mixer_.Sounding(player);
}

int SdlAudio::Voices() const {
    WaitReady();
    const DeviceLock lock(device_);
    return mixer_.Voices();
}

std::int64_t SdlAudio::LateStarts() const {
    WaitReady();
    const DeviceLock lock(device_);
    return mixer_.LateStarts();
}

std::int64_t SdlAudio::WorstLateness() const {
    WaitReady();
    const DeviceLock lock(device_);
    return mixer_.WorstLateness();
}

}  // namespace plat::sdl
