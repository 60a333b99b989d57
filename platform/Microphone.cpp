/*
 * Holds one shared microphone pointer with a device-less fallback, so that callers of Mic() get an
 * object in either case and need no null test.
 */
#include "platform/Microphone.h"

namespace plat {
namespace {

class NoMicrophone : public Microphone {
public:
    bool Open() override { return false; }
    void Close() override {}
    [[nodiscard]] bool IsOpen() const override { return false; }
    [[nodiscard]] double SampleRate() const override { return 0.0; }
    void Take(std::vector<float>& /*samples*/) override {}
    [[nodiscard]] Problem Why() const override { return Problem::NoDevice; }
};

NoMicrophone none;
Microphone* installed = nullptr;

}  // namespace

Microphone& Mic() {
    return installed != nullptr ? *installed : none;
}
void InstallMicrophone(Microphone* microphone) {
    // The pointer is not owned: the object must outlive its use through Mic(). Null brings the
    // fallback back.
    installed = microphone;
}

}  // namespace plat
