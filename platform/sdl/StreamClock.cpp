#include "platform/sdl/StreamClock.h"

#include <cmath>

namespace plat::sdl {

void StreamClock::Buffer(std::int64_t position, double now) {
    bufferPos_ = position;
    bufferTime_ = now;
    heard_ = true;
}

double StreamClock::StreamNow(double now) const {
    if (!heard_) {
        return static_cast<double>(bufferPos_);
    }
    return static_cast<double>(bufferPos_) + (now - bufferTime_) * rate_;
}

std::int64_t StreamClock::SampleFor(double at, double now, bool idle, std::int64_t mixedTo) {
    const double fresh = StreamNow(now) + lookAhead_ * rate_ - now * rate_;
    bool anchoring = false;
    if (!anchored_ || (idle && std::fabs(fresh - offset_) > kSlack * rate_)) {
        offset_ = fresh;
        anchored_ = true;
        anchoring = true;
    }
    auto sample = static_cast<std::int64_t>(std::llround(at * rate_ + offset_));
    // A buffer longer than the look-ahead may already hold the sample: the map
    // starts after it, so that this note is on its own clock like the rest.
    if (anchoring && sample < mixedTo) {
        offset_ += static_cast<double>(mixedTo - sample);
        sample = mixedTo;
    }
    // Far behind the stream: the device's clock ran ahead of the app's, and every
    // later note would be as late; the map starts again from now.
    if (static_cast<double>(mixedTo - sample) > kResync * rate_) {
        offset_ = fresh;
        sample = static_cast<std::int64_t>(std::llround(at * rate_ + offset_));
    }
    return sample;
}

}  // namespace plat::sdl
