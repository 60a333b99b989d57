#pragma once

#include <fstream>
#include <string>

namespace plat {

// One line per note event, "<seconds> play <clip>" / "<seconds> stop <clip>",
// seconds of the app's clock with millisecond digits.
class AudioLog {
public:
    explicit AudioLog(const std::string& path);
    void Write(double seconds, const char* event, const std::string& clip);

private:
    std::ofstream out_;
};

}  // namespace plat
