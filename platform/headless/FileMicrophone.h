#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Microphone.h"

namespace plat {

// Sings a WAV file into the app (--mic-file): PCM of 8, 16, 24 or 32 bits or
// 32-bit float, any channels (mixed to mono), at the file's own rate. It
// starts from the file's beginning when the app opens the microphone and
// follows the frame clock; after the end it hears silence.
class FileMicrophone : public Microphone {
public:
    // Throws std::runtime_error when the file is not a WAV it can read.
    explicit FileMicrophone(const std::filesystem::path& wav);

    bool Open() override;
    void Close() override;
    [[nodiscard]] bool IsOpen() const override { return open_; }
    [[nodiscard]] double SampleRate() const override { return rate_; }
    void Take(std::vector<float>& samples) override;
    [[nodiscard]] Problem Why() const override { return Problem::None; }

private:
    std::vector<float> samples_;
    double rate_ = 0.0;
    bool open_ = false;
    double openedAt_ = 0.0;
    std::size_t handed_ = 0;
};

}  // namespace plat
