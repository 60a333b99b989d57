#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace plat {

// A resumable task on a script, as a C++20 coroutine. `co_await WaitSeconds{s}`
// ends a step; the frame loop resumes it in the first later frame at which the
// time has passed (a wait of 0 resumes at the next frame). A wait counts from the
// deadline the step was due at, not from the frame that ran it late, so a chain
// of waits never drifts.
class Routine {
public:
    struct promise_type {
        double wake = 0;
        std::uint64_t frame = 0;
        bool waited = false;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    [[nodiscard]] bool Valid() const { return static_cast<bool>(h_); }
    [[nodiscard]] bool Done() const { return !h_ || h_.done(); }
    // Due at this frame: suspended in an earlier frame and its time has come.
    [[nodiscard]] bool Due(double now, std::uint64_t frame) const;
    // When the suspended routine is due; the first step is due at once.
    [[nodiscard]] double Wake() const;
    // Runs the next step; rethrows what the step threw.
    void Resume();

private:
    Handle h_;
};

struct WaitSeconds {
    double seconds = 0;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// The frame loop's clock: seconds since the app started, and the frame number.
class Time {
public:
    // A step due longer ago than this (a stalled or hidden window) starts its
    // timeline afresh from the frame instead of rushing through the backlog.
    static constexpr double kMaxCatchUp = 0.25;

    static double Now();
    static double Unscaled();
    static std::uint64_t Frame();
    // Sets the frame's time; the timeline follows it.
    static void Set(double now, std::uint64_t frame);
    // Where on the timeline the running code is: inside a resumed routine step the
    // deadline it was due at, otherwise the frame's time. Notes are placed there.
    static double Timeline();
    static void SetTimeline(double time);
    // How early a step may run before its deadline. The window's loop sets a few
    // milliseconds: a step's notes are placed by the deadline, not by when it ran,
    // so running early only gives the sound device more time. Headless runs keep 0.
    static void SetLead(double seconds);
    static double Lead();
    // Something on screen moves until then (a fade): the loop keeps drawing frames.
    static void AnimateUntil(double time);
    static double AnimatingUntil();
};

}  // namespace plat
