#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace plat {

// One line per note event, "<seconds> play <clip> <sample> <instrument>" /
// "<seconds> stop <clip> <sample> <instrument>": seconds of the app's clock with
// millisecond digits, the sample of the output stream where the event takes
// effect, and the instrument the note sounds in.
class AudioLog {
public:
    explicit AudioLog(const std::string& path);
    void Write(double seconds, const char* event, const std::string& clip, std::int64_t sample,
               const std::string& instrument);
    // The sample of a time on the app's clock where the stream starts with the clock.
    static std::int64_t SampleAt(double seconds);

private:
    std::ofstream out_;
};

}  // namespace plat
