/*
 * Runs coroutine steps against a clock whose state is shared by all routines. A wait stores its
 * deadline and the current frame in the promise, Due compares both with the frame's values, and
 * Resume sets the timeline to that deadline while the step runs, so the next wait counts from
 * there. Time::Set must come before a frame's routines are advanced, because they read what it
 * sets.
 */
#include "platform/Routine.h"

#include <algorithm>

namespace plat {
namespace {
double now = 0;
double timeline = 0;
double animatingUntil = 0;
double lead = 0;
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
    // With a lead of 0.005, a wake of 2.0 is due from about 1.995; the frame test still holds a
    // wait of 0 back until a later frame.
    return frame > p.frame && time + kSlack + lead >= p.wake;
}

double Routine::Wake() const {
    return Done() || !h_.promise().waited ? Time::Now() : h_.promise().wake;
}

void Routine::Resume() {
    if (Done()) {
        return;
    }
    auto& p = h_.promise();
    // A step can start another routine, whose first step then runs inside this one; restoring the
    // outer value lets the starter go on from its own deadline.
    const double outer = Time::Timeline();
    if (p.waited) {
        // Due at 10.0 but run at 10.1, a step continues from 10.0, so its 0.5 s wait ends at 10.5.
        // Run at 10.3, past the 0.25 limit, it continues from 10.3.
        Time::SetTimeline(Time::Now() - p.wake > Time::kMaxCatchUp ? Time::Now() : p.wake);
    }
    h_.resume();
    Time::SetTimeline(outer);
    if (h_.promise().error) {
        // Cleared before the rethrow, so the same error is not thrown again by a later call.
        const std::exception_ptr error = h_.promise().error;
        h_.promise().error = nullptr;
        std::rethrow_exception(error);
    }
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wake = Time::Timeline() + seconds;
    h.promise().frame = Time::Frame();
    h.promise().waited = true;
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
    timeline = time;
    frameNumber = frame;
    if (frame == 0) {
        // AnimateUntil can only raise this value, so a clock restarted at frame 0 has to reset it.
        animatingUntil = 0;
    }
}
double Time::Timeline() {
    return timeline;
}
void Time::SetTimeline(double time) {
    timeline = time;
}
void Time::SetLead(double seconds) {
    lead = seconds;
}
double Time::Lead() {
    return lead;
}
void Time::AnimateUntil(double time) {
    animatingUntil = std::max(animatingUntil, time);
}
double Time::AnimatingUntil() {
    return animatingUntil;
}

}  // namespace plat
