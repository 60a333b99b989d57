/*
 * Writes note events to a text file, one flushed line each, emptying the file on opening and
 * throwing when it cannot be opened.
 */
#include "platform/AudioLog.h"

#include <cmath>
#include <cstdio>

#include "platform/AudioDevice.h"
#include "platform/Errors.h"

namespace plat {

AudioLog::AudioLog(const std::string& path) : out_(path, std::ios::trunc) {
    if (!out_) {
        throw FileError("cannot write audio log " + path);
    }
}

void AudioLog::Write(double seconds, const char* event, const std::string& clip, std::int64_t sample,
                     const std::string& instrument) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f", seconds);
    // Written as it happens, so nothing is kept and a crash loses nothing.
    out_ << stamp << ' ' << event << ' ' << clip << ' ' << sample << ' ' << instrument << '\n';
    out_.flush();
}

// Rounds to the nearest sample, so 0.5 s gives 22050 and a tiny floating-point shortfall does not
// land one sample early.
std::int64_t AudioLog::SampleAt(double seconds) {
    return std::llround(seconds * kSampleRate);
}

}  // namespace plat
