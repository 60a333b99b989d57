#pragma once
// The pitch of a rendered or recorded note, as the tuning checks measure it: the
// period by autocorrelation, within a few semitones of the note, over the stretch
// where the note has settled (0.3 s to 0.8 s after its start).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace testing_support {

constexpr int kNoteRate = 44100;

inline double Expected(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Normalised autocorrelation of x over [start, start + n) at a lag.
inline double Correlation(const std::vector<float>& x, std::size_t start, std::size_t n, double lag) {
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
inline double PeakNear(const std::vector<float>& x, std::size_t start, std::size_t n, double lo, double hi) {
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
inline double EstimateF0(const std::vector<float>& x, double expected) {
    const std::size_t start = kNoteRate * 3 / 10;
    const std::size_t n = kNoteRate / 2;
    const double period = kNoteRate / expected;
    // The period found roughly over a short stretch, then measured over the whole one.
    const double first = PeakNear(x, start, n / 4, period / std::pow(2.0, 3 / 12.0), period * std::pow(2.0, 3 / 12.0));
    const double periods = std::max(1.0, std::floor(400 / first));
    const double many = PeakNear(x, start, n, periods * first - 3, periods * first + 3);
    return kNoteRate * periods / many;
}

// Two passes of a second-order low-pass just above the fundamental. A piano's upper
// partials lie sharp of the harmonic series; left in, they pull the period short.
inline std::vector<float> LowPass(const std::vector<float>& x, double cutoff) {
    const double w = 2 * M_PI * cutoff / kNoteRate;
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

inline double Cents(double f, double reference) {
    return 1200 * std::log2(f / reference);
}

}  // namespace testing_support
