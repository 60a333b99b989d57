// The rendered note samples: one per instrument and MIDI note 36..96, in tune, attack first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/SampleBank.h"

namespace {

constexpr int kRate = 44100;

constexpr std::array<const char*, 9> kInstruments = {"piano",    "epiano", "guitar", "strings", "flute",
                                                     "clarinet", "horn",   "choir",  "organ"};

// A note's samples as the app decodes them, scaled to -1..1.
std::vector<float> Load(const std::string& instrument, int midi) {
    const std::filesystem::path path =
        std::filesystem::path(CANTRELO_NOTES_DIR) / instrument / (std::to_string(midi) + ".flac");
    const auto clip = plat::sdl::SampleBank::Decode(path);
    if (!clip) {
        ADD_FAILURE() << path << " cannot be decoded";
        return {};
    }
    std::vector<float> mono(clip->size());
    std::transform(clip->begin(), clip->end(), mono.begin(),
                   [](std::int16_t v) { return static_cast<float>(v) / 32768.0F; });
    return mono;
}

double Expected(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Normalised autocorrelation of x over [start, start + n) at a lag.
double Correlation(const std::vector<float>& x, std::size_t start, std::size_t n, double lag) {
    const auto whole = static_cast<std::size_t>(lag);
    const double frac = lag - static_cast<double>(whole);
    double xy = 0;
    double xx = 0;
    double yy = 0;
    for (std::size_t i = start; i < start + n; ++i) {
        const double y = x[i + whole] * (1 - frac) + x[i + whole + 1] * frac;
        xy += x[i] * y;
        xx += static_cast<double>(x[i]) * x[i];
        yy += y * y;
    }
    return xy / std::sqrt(xx * yy + 1e-30);
}

// Best lag near a guess, refined with a parabola through the neighbouring lags.
double PeakNear(const std::vector<float>& x, std::size_t start, std::size_t n, double lo, double hi) {
    double best = lo;
    double bestValue = -2;
    for (double lag = std::floor(lo); lag <= std::ceil(hi); lag += 1) {
        const double v = Correlation(x, start, n, lag);
        if (v > bestValue) {
            bestValue = v;
            best = lag;
        }
    }
    const double a = Correlation(x, start, n, best - 1);
    const double c = Correlation(x, start, n, best + 1);
    const double denom = a - 2 * bestValue + c;
    return denom < 0 ? best + 0.5 * (a - c) / denom : best;
}

// f0 by autocorrelation: the period is searched within a few semitones of the note
// (no octave confusion), then measured over several periods for precision.
double EstimateF0(const std::vector<float>& x, double expected) {
    const std::size_t start = kRate * 3 / 10;
    const std::size_t n = kRate / 2;
    const double period = kRate / expected;
    // The period found roughly over a short stretch, then measured over the whole one.
    const double first = PeakNear(x, start, n / 4, period / std::pow(2.0, 3 / 12.0), period * std::pow(2.0, 3 / 12.0));
    const double periods = std::max(1.0, std::floor(400 / first));
    const double many = PeakNear(x, start, n, periods * first - 3, periods * first + 3);
    return kRate * periods / many;
}

// Two passes of a second-order low-pass just above the fundamental. A piano's upper
// partials lie sharp of the harmonic series; left in, they pull the period short.
std::vector<float> LowPass(const std::vector<float>& x, double cutoff) {
    const double w = 2 * M_PI * cutoff / kRate;
    const double alpha = std::sin(w) / (2 * M_SQRT1_2);
    const double a0 = 1 + alpha;
    const double b0 = (1 - std::cos(w)) / 2 / a0;
    const double b1 = (1 - std::cos(w)) / a0;
    const double a1 = -2 * std::cos(w) / a0;
    const double a2 = (1 - alpha) / a0;
    std::vector<float> y = x;
    for (int pass = 0; pass < 2; ++pass) {
        double x1 = 0;
        double x2 = 0;
        double y1 = 0;
        double y2 = 0;
        for (float& v : y) {
            const double in = v;
            const double out = b0 * in + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = in;
            y2 = y1;
            y1 = out;
            v = static_cast<float>(out);
        }
    }
    return y;
}

double Cents(double f, double reference) {
    return 1200 * std::log2(f / reference);
}

// Every note of every instrument is there, long enough for the slowest melodic gap
// but one, and within 3.5 cents of its equal-tempered pitch where the note has
// settled (a piano's low notes start a few cents sharp of where they ring).
TEST(NoteSamples, EveryNoteIsThereAndInTune) {
    for (const char* instrument : kInstruments) {
        double worst = 0;
        for (int midi = 36; midi <= 96; ++midi) {
            const std::vector<float> mono = Load(instrument, midi);
            ASSERT_GT(mono.size(), static_cast<std::size_t>(kRate * 3 / 2)) << instrument << " " << midi;
            const double f0 = EstimateF0(LowPass(mono, 1.5 * Expected(midi)), Expected(midi));
            const double cents = Cents(f0, Expected(midi));
            worst = std::max(worst, std::fabs(cents));
            EXPECT_LT(std::fabs(cents), 3.5)
                << instrument << " MIDI " << midi << ": " << f0 << " Hz, " << cents << " cents";
        }
        RecordProperty(std::string("worst_cents_") + instrument, std::to_string(worst));
    }
}

// A player starts sounding at once: the attack is in the first milliseconds,
// and the end is faded to silence.
TEST(NoteSamples, AttackAtTheStartAndSilentEnd) {
    for (const char* instrument : kInstruments) {
        for (const int midi : {36, 60, 96}) {
            const std::vector<float> mono = Load(instrument, midi);
            ASSERT_GT(mono.size(), 1000U);
            float head = 0;
            for (std::size_t i = 0; i < kRate / 50; ++i) {
                head = std::max(head, std::fabs(mono[i]));
            }
            EXPECT_GT(head, 0.005F) << instrument << " " << midi;
            EXPECT_LT(std::fabs(mono.back()), 0.001F) << instrument << " " << midi;
        }
    }
}

}  // namespace
