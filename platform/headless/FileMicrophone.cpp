/*
 * Decodes a whole WAV file into mono floats when constructed, then hands them out at the pace of
 * the frame clock. The constructor walks the chunks, takes the sample layout from the format chunk
 * and applies it to the data, so the format must come first. Open restarts at the first sample,
 * and Take appends what has fallen due since the previous call.
 */
#include "platform/headless/FileMicrophone.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/Routine.h"

namespace plat {
namespace {

// Goes from the last byte to the first, so the lowest address ends up least significant: 34 12
// gives 0x1234. At most 4 bytes fit the result.
std::uint32_t Little(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8U) | bytes[i];
    }
    return value;
}

float SampleAt(const unsigned char* bytes, int bits, bool isFloat) {
    if (isFloat) {
        float value = 0.0F;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    if (bits == 8) {
        // 8-bit samples are unsigned around 128: 0 becomes -1 and 128 becomes 0.
        return (static_cast<float>(bytes[0]) - 128.0F) / 128.0F;
    }
    const std::uint32_t raw = Little(bytes, bits / 8);
    const std::uint32_t sign = 1U << static_cast<unsigned>(bits - 1);
    // Flipping the sign bit and then subtracting it extends the sign at each width: for 16 bits
    // 0xFFFF becomes 0x7FFF, and less 0x8000 that is -1.
    const auto value = static_cast<std::int64_t>(raw ^ sign) - static_cast<std::int64_t>(sign);
    return static_cast<float>(static_cast<double>(value) / static_cast<double>(sign));
}

}  // namespace

FileMicrophone::FileMicrophone(const std::filesystem::path& wav) {
    std::ifstream in(wav, std::ios::binary);
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto fail = [&wav](const char* why) { throw std::runtime_error(wav.string() + ": " + why); };
    if (!in && !in.eof()) {
        fail("cannot be read");
    }
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0) {
        fail("not a WAV file");
    }
    int channels = 0;
    int bits = 0;
    bool isFloat = false;
    std::size_t at = 12;
    while (at + 8 <= file.size()) {
        const std::size_t size = Little(file.data() + at + 4, 4);
        const std::size_t body = at + 8;
        const std::size_t end = std::min(file.size(), body + size);
        if (std::memcmp(file.data() + at, "fmt ", 4) == 0 && size >= 16 && body + 16 <= file.size()) {
            const std::uint32_t format = Little(file.data() + body, 2);
            channels = static_cast<int>(Little(file.data() + body + 2, 2));
            rate_ = Little(file.data() + body + 4, 4);
            bits = static_cast<int>(Little(file.data() + body + 14, 2));
            isFloat = format == 3;
            const bool known = format == 1 || format == 0xFFFE || (isFloat && bits == 32);
            if (!known || channels < 1 || rate_ <= 0.0 || bits < 8 || bits > 32 || bits % 8 != 0) {
                fail("not PCM or float samples");
            }
        } else if (std::memcmp(file.data() + at, "data", 4) == 0) {
            // Without a channel count the frame size would be 0 and the loop below would never
            // advance.
            if (channels == 0) {
                fail("samples before their format");
            }
            const std::size_t frameBytes = static_cast<std::size_t>(channels) * static_cast<std::size_t>(bits / 8);
            for (std::size_t frame = body; frame + frameBytes <= end; frame += frameBytes) {
                float sum = 0.0F;
                for (int c = 0; c < channels; ++c) {
                    sum += SampleAt(file.data() + frame + static_cast<std::size_t>(c * bits / 8), bits, isFloat);
                }
                samples_.push_back(sum / static_cast<float>(channels));
            }
        }
        // Chunks are padded to an even length, so a size of 5 moves on by 6.
        at = body + size + (size % 2);
    }
    if (channels == 0) {
        fail("no format");
    }
}

bool FileMicrophone::Open() {
    open_ = true;
    openedAt_ = Time::Now();
    handed_ = 0;
    return true;
}

void FileMicrophone::Close() {
    open_ = false;
}

void FileMicrophone::Take(std::vector<float>& samples) {
    if (!open_) {
        return;
    }
    // Counting from the opening time, not per call, keeps rounding from adding up: at 48000 Hz,
    // 0.5 s makes 24000 due in all, less those already handed out.
    const auto due = static_cast<std::size_t>((Time::Now() - openedAt_) * rate_);
    for (; handed_ < due; ++handed_) {
        samples.push_back(handed_ < samples_.size() ? samples_[handed_] : 0.0F);
    }
}

}  // namespace plat
