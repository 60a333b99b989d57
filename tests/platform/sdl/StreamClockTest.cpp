// Times of the app's clock to samples of the stream: fixed while notes sound.
#include <gtest/gtest.h>

#include "platform/sdl/StreamClock.h"

namespace plat::sdl {
namespace {

constexpr int kRate = 44100;
constexpr double kLook = 0.007;

// A device asking for 128-frame buffers at its pace, each at the app time it starts.
struct Device {
    StreamClock clock{kRate, kLook};
    std::int64_t mixed = 0;
    void RunUntil(double t) {
        while (static_cast<double>(mixed) / kRate <= t) {
            clock.Buffer(mixed, static_cast<double>(mixed) / kRate);
            mixed += 128;
        }
    }
};

TEST(StreamClock, ANoteLandsTheLookAheadAfterItsTimeAndLateFramesKeepTheGrid) {
    Device d;
    d.RunUntil(1.0);
    const std::int64_t first = d.clock.SampleFor(1.0, 1.0, true, d.mixed);
    EXPECT_NEAR(static_cast<double>(first), (1.0 + kLook) * kRate, 1.0);
    // The next notes come from frames up to 4 ms late; each keeps its place.
    for (int q = 1; q <= 40; ++q) {
        const double at = 1.0 + 3.0 * q;
        const double late = 0.001 * (q % 5);
        d.RunUntil(at + late);
        EXPECT_EQ(d.clock.SampleFor(at, at + late, false, d.mixed), first + std::int64_t{3} * kRate * q) << q;
    }
}

TEST(StreamClock, SilenceTakesUpDriftButSoundingNotesKeepTheMap) {
    Device d;
    d.RunUntil(1.0);
    const std::int64_t first = d.clock.SampleFor(1.0, 1.0, true, d.mixed);
    // The device's clock runs 1 % slow against the app's: its buffers come later.
    const auto slowBuffer = [&](double appTime) {
        d.clock.Buffer(static_cast<std::int64_t>((appTime - 1.0) * 0.99 * kRate) + first, appTime);
    };
    slowBuffer(2.0);
    EXPECT_EQ(d.clock.SampleFor(2.0, 2.0, false, 0), first + kRate) << "while notes sound the map holds";
    slowBuffer(10.0);
    const std::int64_t fresh = d.clock.SampleFor(10.0, 10.0, true, 0);
    EXPECT_NEAR(static_cast<double>(fresh - first), 9.0 * 0.99 * kRate + kLook * kRate, 2.0)
        << "after silence the note is the look-ahead after the device's now";
}

TEST(StreamClock, ANoteFarBehindTheStreamStartsTheMapAgain) {
    Device d;
    d.RunUntil(1.0);
    d.clock.SampleFor(1.0, 1.0, true, d.mixed);
    // The device ran 0.2 s ahead of the app's clock while notes sounded.
    d.clock.Buffer(static_cast<std::int64_t>(2.2 * kRate), 2.0);
    const std::int64_t sample = d.clock.SampleFor(2.0, 2.0, false, static_cast<std::int64_t>(2.2 * kRate));
    EXPECT_NEAR(static_cast<double>(sample), (2.2 + kLook) * kRate, 1.0);
}

// A device buffer longer than the look-ahead already holds the first note's
// sample: the map starts later, so the notes after it keep their distance.
TEST(StreamClock, TheFirstNoteAfterSilenceNeverStartsLate) {
    StreamClock clock(kRate, kLook);
    clock.Buffer(44100, 1.0);  // the device asked for [44100, 44541) at 1.0 s
    const std::int64_t mixedTo = 44100 + 441;
    const std::int64_t first = clock.SampleFor(1.0005, 1.0005, true, mixedTo);
    EXPECT_EQ(first, mixedTo);
    EXPECT_EQ(clock.SampleFor(2.0005, 2.0005, false, std::int64_t{44100} * 2), first + kRate);
}

}  // namespace
}  // namespace plat::sdl
