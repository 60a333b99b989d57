#pragma once

#include <cstdint>

namespace plat::sdl {

// Maps times of the app's clock to samples of the output stream. The map is
// fixed while notes sound, so every note of an exam keeps its place on one
// clock; it is set afresh only when the stream is silent (drift between the
// app's clock and the device's is taken up then) or when a note would come
// later than the look-ahead allows. Each note lands look-ahead after its time,
// so a frame that runs a little late still places its note exactly.
class StreamClock {
public:
    StreamClock(int rate, double lookAhead) : rate_(rate), lookAhead_(lookAhead) {}

    // The device asked for the buffer starting at stream sample `position` at app time `now`.
    void Buffer(std::int64_t position, double now);
    // The stream sample for a note at app time `at`, asked at app time `now`;
    // `idle` says nothing sounds, `mixedTo` is the first sample not mixed yet.
    std::int64_t SampleFor(double at, double now, bool idle, std::int64_t mixedTo);
    // How far the map may slip while silent before it is set afresh.
    static constexpr double kSlack = 0.002;
    // How late a note may be for its place before the map is set afresh while notes sound.
    static constexpr double kResync = 0.05;

private:
    [[nodiscard]] double StreamNow(double now) const;

    int rate_;
    double lookAhead_;
    bool anchored_ = false;
    double offset_ = 0;  // stream sample = at * rate + offset
    std::int64_t bufferPos_ = 0;
    double bufferTime_ = 0;
    bool heard_ = false;
};

}  // namespace plat::sdl
