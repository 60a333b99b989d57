#pragma once

#include <SDL.h>

#include "platform/Microphone.h"
#include "platform/sdl/SampleRing.h"

namespace plat::sdl {

// SDL audio capture at the device's rate, mono float. The capture callback
// runs on SDL's audio thread and only writes into the ring.
class SdlMicrophone : public Microphone {
public:
    SdlMicrophone();
    ~SdlMicrophone() override;
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;

    bool Open() override;
    void Close() override;
    [[nodiscard]] bool IsOpen() const override { return device_ != 0; }
    [[nodiscard]] double SampleRate() const override { return rate_; }
    void Take(std::vector<float>& samples) override;
    [[nodiscard]] Problem Why() const override { return problem_; }

private:
    static void Captured(void* self, Uint8* stream, int bytes);

    SampleRing ring_;
    SDL_AudioDeviceID device_ = 0;
    double rate_ = 0.0;
    Problem problem_ = Problem::None;
    bool subsystem_ = false;
};

}  // namespace plat::sdl
