#include "platform/Routine.h"

namespace plat {
namespace {
double now = 0;
std::uint64_t frameNumber = 0;
// Waits end at the first frame whose time has reached them; the slack absorbs
// float rounding of waits such as 0.7 s computed in single precision.
constexpr double kSlack = 1e-6;
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) {
            h_.destroy();
        }
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) {
        h_.destroy();
    }
}

bool Routine::Due(double time, std::uint64_t frame) const {
    if (Done()) {
        return false;
    }
    const auto& p = h_.promise();
    return frame > p.frame && time + kSlack >= p.wake;
}

void Routine::Resume() {
    if (Done()) {
        return;
    }
    h_.resume();
    if (h_.promise().error) {
        const std::exception_ptr error = h_.promise().error;
        h_.promise().error = nullptr;
        std::rethrow_exception(error);
    }
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wake = Time::Now() + seconds;
    h.promise().frame = Time::Frame();
}

double Time::Now() {
    return now;
}
double Time::Unscaled() {
    return now;
}
std::uint64_t Time::Frame() {
    return frameNumber;
}
void Time::Set(double time, std::uint64_t frame) {
    now = time;
    frameNumber = frame;
}

}  // namespace plat
