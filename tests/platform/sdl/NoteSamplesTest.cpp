// The rendered piano samples: one per MIDI note 36..96, in tune, attack first.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Wav {
    SDL_AudioSpec format{};
    std::vector<float> mono;
};

Wav Load(int midi) {
    const std::string path = std::string(CANTRELO_NOTES_DIR) + "/" + std::to_string(midi) + ".wav";
    Wav wav;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path.c_str(), &wav.format, &data, &bytes) == nullptr) {
        ADD_FAILURE() << path << ": " << SDL_GetError();
        return wav;
    }
    if (wav.format.format == AUDIO_S16LSB && wav.format.channels > 0) {
        const auto* s = reinterpret_cast<const Sint16*>(data);
        const std::size_t frames = bytes / 2 / wav.format.channels;
        wav.mono.resize(frames);
        for (std::size_t f = 0; f < frames; ++f) {
            float sum = 0;
            for (int c = 0; c < wav.format.channels; ++c) {
                sum += static_cast<float>(s[f * wav.format.channels + static_cast<std::size_t>(c)]) / 32768.0F;
            }
            wav.mono[f] = sum / static_cast<float>(wav.format.channels);
        }
    }
    SDL_FreeWAV(data);
    return wav;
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
    const std::size_t start = kRate / 10;
    const std::size_t n = kRate / 4;
    const double period = kRate / expected;
    const double first = PeakNear(x, start, n, period / std::pow(2.0, 3 / 12.0), period * std::pow(2.0, 3 / 12.0));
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

TEST(NoteSamples, EveryNoteIsThere) {
    for (int midi = 36; midi <= 96; ++midi) {
        const Wav wav = Load(midi);
        EXPECT_EQ(wav.format.freq, kRate) << midi;
        EXPECT_EQ(wav.format.format, AUDIO_S16LSB) << midi;
        EXPECT_EQ(wav.format.channels, 1) << midi << ": played from the middle, one channel is enough";
        EXPECT_GT(wav.mono.size(), static_cast<std::size_t>(2 * kRate)) << midi;
    }
}

TEST(NoteSamples, PitchMatchesTheMidiNumber) {
    for (const int midi : {36, 48, 60, 69, 84, 96}) {
        const Wav wav = Load(midi);
        ASSERT_FALSE(wav.mono.empty());
        const double f0 = EstimateF0(LowPass(wav.mono, 1.5 * Expected(midi)), Expected(midi));
        const double cents = Cents(f0, Expected(midi));
        RecordProperty("cents_" + std::to_string(midi), std::to_string(cents));
        EXPECT_LT(std::fabs(cents), 5.0) << "MIDI " << midi << ": " << f0 << " Hz, " << cents << " cents";
    }
}

// A player starts sounding at once: the attack is in the first milliseconds,
// and the end is faded to silence.
TEST(NoteSamples, AttackAtTheStartAndSilentEnd) {
    for (const int midi : {36, 60, 96}) {
        const Wav wav = Load(midi);
        ASSERT_GT(wav.mono.size(), 1000U);
        float head = 0;
        for (std::size_t i = 0; i < kRate / 200; ++i) {
            head = std::max(head, std::fabs(wav.mono[i]));
        }
        EXPECT_GT(head, 0.01F) << midi;
        EXPECT_LT(std::fabs(wav.mono.back()), 0.001F) << midi;
    }
}

}  // namespace
