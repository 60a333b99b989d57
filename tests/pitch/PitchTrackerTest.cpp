/*
 * Measures the pitch tracker against synthetic voices whose true pitch is known for each sample.
 * Track runs a voice through the tracker and sums up the errors, which the table of cases holds to
 * limits. The other tests cover noise and silence, where no pitch should be found, and the choice
 * between octaves. That choice is tried both on a single frame, through Analyse, and over a whole
 * note, through Push, where earlier frames have a say.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pitch/PitchTracker.h"
#include "voice/SyntheticVoice.h"

namespace {

struct Tracked {
    double medianCents = 0.0;  // absolute error on voiced frames
    double voicedShare = 0.0;
    double grossShare = 0.0;  // frames more than 50 cents off, of all sung frames
};

// Frames of the middle of the note only: the first and last 60 ms hold
// the frame's fill and its fade.
Tracked Track(const voice::Voice& sung) {
    pitch::PitchTracker tracker(sung.sampleRate);
    const auto frames = tracker.Push(sung.samples);
    std::vector<double> errors;
    std::size_t sungFrames = 0;
    std::size_t gross = 0;
    const double total = static_cast<double>(sung.samples.size()) / sung.sampleRate;
    for (const pitch::PitchFrame& frame : frames) {
        // A frame's time is that of its end, so its centre lies half a frame earlier; the true
        // pitch is taken there. The index is used only after both time limits below have passed.
        const auto centre = static_cast<std::size_t>(frame.seconds * sung.sampleRate) - tracker.FrameLength() / 2;
        if (frame.seconds < 0.06 + static_cast<double>(tracker.FrameLength()) / sung.sampleRate ||
            frame.seconds > total - 0.06 || sung.hz[centre] <= 0.0F) {
            continue;
        }
        ++sungFrames;
        // A sung frame with no pitch counts as a gross error but adds nothing to the median, so
        // missed frames cannot hide behind a good median.
        if (!frame.hz) {
            ++gross;
            continue;
        }
        // MIDI numbers are semitones, so the difference times 100 is in cents: 57.2 against 57.0
        // is 20 cents.
        const double error = std::abs(pitch::MidiOf(*frame.hz) - pitch::MidiOf(sung.hz[centre])) * 100.0;
        errors.push_back(error);
        gross += error > 50.0 ? 1U : 0U;
    }
    Tracked result;
    // With no voiced frame the median stays 0 and would pass its limit. The gross share is then 1
    // if there were sung frames, and that fails the case.
    if (!errors.empty()) {
        std::sort(errors.begin(), errors.end());
        result.medianCents = errors[errors.size() / 2];
    }
    result.voicedShare = static_cast<double>(errors.size()) / static_cast<double>(std::max<std::size_t>(1, sungFrames));
    // The 1 keeps the division defined when no frame was counted.
    result.grossShare = static_cast<double>(gross) / static_cast<double>(std::max<std::size_t>(1, sungFrames));
    return result;
}

// The last two fields are upper limits for the measured values. A gross share of 0.0 allows not a
// single missed or badly wrong frame.
struct Case {
    std::string name;
    double midi;
    voice::VoiceOptions options;
    double medianCents;
    double grossShare;
};

voice::VoiceOptions With(double rate, auto change) {
    voice::VoiceOptions options;
    options.sampleRate = rate;
    change(options);
    return options;
}

TEST(PitchTrackerTest, FollowsSungNotesAcrossTheVoiceRange) {
    const auto plain = [](voice::VoiceOptions&) {};
    const std::vector<Case> cases = {
        {"E2", 40.0, With(44100, plain), 3.0, 0.0},
        {"A3 + 20 cents", 57.2, With(44100, plain), 3.0, 0.0},
        {"C5", 72.0, With(44100, plain), 3.0, 0.0},
        {"C6", 84.0, With(44100, plain), 3.0, 0.0},
        {"G3 at 48 kHz", 55.0, With(48000, plain), 3.0, 0.0},
        {"D4 at 22.05 kHz", 62.0, With(22050, plain), 3.0, 0.0},
        {"B2 at 8 kHz", 47.0, With(8000, plain), 3.0, 0.0},
        {"A2 without its fundamental", 45.0, With(44100, [](auto& o) { o.withoutFundamental = true; }), 3.0, 0.0},
        {"F4 without its fundamental", 65.0, With(44100, [](auto& o) { o.withoutFundamental = true; }), 3.0, 0.0},
        {"A3 with vibrato", 57.0,
         With(44100,
              [](auto& o) {
                  o.vibratoHz = 5.5;
                  o.vibratoCents = 50.0;
              }),
         8.0, 0.01},
        {"D3 with jitter", 50.0, With(44100, [](auto& o) { o.jitterCents = 10.0; }), 6.0, 0.01},
        {"E4 in breath at 20 dB", 64.0, With(44100, [](auto& o) { o.snrDb = 20.0; }), 5.0, 0.02},
        {"C3 in breath at 10 dB", 48.0, With(44100, [](auto& o) { o.snrDb = 10.0; }), 10.0, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tracked tracked = Track(voice::Sing({{c.midi, 1.0}}, c.options));
        EXPECT_LE(tracked.medianCents, c.medianCents);
        EXPECT_LE(tracked.grossShare, c.grossShare);
    }
}

TEST(PitchTrackerTest, NoiseAndSilenceAreNotVoiced) {
    // A pitch that is not a number is a rest, so this voice is one second of silence.
    voice::Voice noise = voice::Sing({{std::nan(""), 1.0}}, {});
    pitch::PitchTracker tracker(noise.sampleRate);
    for (const auto& frame : tracker.Push(noise.samples)) {
        EXPECT_FALSE(frame.hz) << "silence at " << frame.seconds;
    }
    // Breath alone: a voice far under the noise, at -30 dB.
    voice::VoiceOptions breathy;
    breathy.snrDb = -30.0;
    noise = voice::Sing({{57.0, 1.0}}, breathy);
    // The tracker is used again, so what it kept from the silence must go before the new samples
    // come in.
    tracker.Reset();
    std::size_t voiced = 0;
    const auto frames = tracker.Push(noise.samples);
    for (const auto& frame : frames) {
        voiced += frame.hz ? 1U : 0U;
    }
    // Noise can look periodic by chance, so a few voiced frames are accepted, as long as they are
    // under one in twenty.
    EXPECT_LT(voiced, frames.size() / 20);
}

TEST(PitchTrackerTest, TheExpectedPitchChoosesBetweenOctaves) {
    // A frame at 220 Hz repeats at 110 Hz too: with nothing expected the
    // shortest period wins; an expected pitch picks the nearer of the two.
    const voice::Voice sung = voice::Sing({{57.0, 0.3}}, {});
    const pitch::PitchTracker tracker(sung.sampleRate);
    // Starts 4000 samples in, past the note's onset. The span only looks into the samples, so sung
    // has to outlive it.
    const std::span<const float> frame(sung.samples.begin() + 4000, tracker.FrameLength());
    struct Expectation {
        std::optional<double> expectedHz;
        double hz;
    };
    // 230 Hz is close to 220 and gives 220, while 105 is close to 110 and moves the same frame an
    // octave down.
    for (const Expectation& e : std::vector<Expectation>{{std::nullopt, 220.0}, {230.0, 220.0}, {105.0, 110.0}}) {
        const pitch::PitchFrame result = tracker.Analyse(frame, e.expectedHz);
        ASSERT_TRUE(result.hz);
        // Compared in semitones, so 0.03 is 3 cents in either octave.
        EXPECT_NEAR(pitch::MidiOf(*result.hz), pitch::MidiOf(e.hz), 0.03) << e.expectedHz.value_or(0.0);
    }
}

TEST(PitchTrackerTest, AHeldNoteDoesNotJumpAnOctave) {
    // Without the fundamental a low note's frames hold the octave above almost
    // as well; the last estimate keeps the note where it was.
    voice::VoiceOptions options;
    options.withoutFundamental = true;
    options.vibratoHz = 5.5;
    options.vibratoCents = 50.0;
    options.snrDb = 20.0;
    const voice::Voice sung = voice::Sing({{42.0, 2.0}}, options);
    pitch::PitchTracker tracker(sung.sampleRate);
    std::size_t octaves = 0;
    for (const auto& frame : tracker.Push(sung.samples)) {
        // More than 6 semitones off is past half an octave, far beyond what the vibrato of 50
        // cents can explain. Unvoiced frames are passed over, as only jumps are judged here.
        if (frame.hz && std::abs(pitch::MidiOf(*frame.hz) - 42.0) > 6.0) {
            ++octaves;
        }
    }
    EXPECT_EQ(octaves, 0U);
}

}  // namespace
