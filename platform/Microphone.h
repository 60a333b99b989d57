#pragma once

#include <string>
#include <vector>

namespace plat {

// Where sung sound comes from. Opened only while something listens; the
// samples are mono, at the device's own rate, handed over on the frame loop.
class Microphone {
public:
    enum class Problem {
        None,
        NoDevice,  // nothing to capture from
        Refused,   // a device, but capture was not allowed or failed to start
    };

    Microphone() = default;
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;
    virtual ~Microphone() = default;

    // False when capture cannot start; Why() then says why.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    [[nodiscard]] virtual bool IsOpen() const = 0;
    [[nodiscard]] virtual double SampleRate() const = 0;
    // Appends the samples captured since the last call.
    virtual void Take(std::vector<float>& samples) = 0;
    [[nodiscard]] virtual Problem Why() const = 0;
};

// The installed microphone; one with no device when none was installed.
Microphone& Mic();
void InstallMicrophone(Microphone* microphone);

}  // namespace plat
