/*
 * Records mono float samples through an SDL capture device. Open starts the audio subsystem and
 * the device, the callback writes into the ring on SDL's thread, and Take moves the samples on to
 * the frame loop; Close undoes both starts.
 */
#include "platform/sdl/SdlMicrophone.h"

#include "platform/Log.h"

namespace plat::sdl {

namespace {
// Two seconds at 48 kHz: the frame loop reads every frame, so only a stalled
// window ever fills it.
constexpr std::size_t kRingSamples = 96000;
}  // namespace

SdlMicrophone::SdlMicrophone() : ring_(kRingSamples) {}

SdlMicrophone::~SdlMicrophone() {
    Close();
}

bool SdlMicrophone::Open() {
    if (device_ != 0) {
        return true;
    }
    // A failed Open leaves the subsystem running; the next try skips this step, and Close ends it.
    if (!subsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem_ = Problem::NoDevice;
            return false;
        }
        subsystem_ = true;
    }
    if (SDL_GetNumAudioDevices(1) <= 0) {
        problem_ = Problem::NoDevice;
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlMicrophone::Captured;
    want.userdata = this;
    SDL_AudioSpec got{};
    // Allowed here because no device is open, so nothing writes to the ring.
    ring_.Clear();
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        Log::Info(std::string("microphone: ") + SDL_GetError());
        problem_ = Problem::Refused;
        return false;
    }
    // Only the rate may differ from the one wanted; SDL converts the rest. Readers must use this
    // value, not 48000.
    rate_ = got.freq;
    problem_ = Problem::None;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlMicrophone::Close() {
    if (device_ != 0) {
        // Closing waits for the callback to end, so the ring has no writer afterwards.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

void SdlMicrophone::Take(std::vector<float>& samples) {
    if (device_ != 0) {
        ring_.ReadInto(samples);
    }
}

void SdlMicrophone::Captured(void* self, Uint8* stream, int bytes) {
    auto* microphone = static_cast<SdlMicrophone*>(self);
    // 2048 bytes make 512 samples.
    microphone->ring_.Write(reinterpret_cast<const float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

}  // namespace plat::sdl
