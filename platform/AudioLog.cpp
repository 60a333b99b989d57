#include "platform/AudioLog.h"

#include <cstdio>

#include "platform/Errors.h"

namespace plat {

AudioLog::AudioLog(const std::string& path) : out_(path, std::ios::trunc) {
    if (!out_) {
        throw FileError("cannot write audio log " + path);
    }
}

void AudioLog::Write(double seconds, const char* event, const std::string& clip) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f", seconds);
    out_ << stamp << ' ' << event << ' ' << clip << '\n';
    out_.flush();
}

}  // namespace plat
