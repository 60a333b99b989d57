#include "pitch/PitchTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pitch {

namespace {

// The coarse search runs near 16 kHz: enough for C6's period to span a dozen
// samples, while the refinement at the input rate gives the precision.
constexpr double kCoarseRate = 16000.0;
// Dips at most this much shallower than the deepest are octave candidates.
constexpr double kCandidateMargin = 0.1;
// Below this mean square a frame is silence, not a note.
constexpr double kSilence = 1e-8;

double Parabola(double left, double centre, double right) {
    const double curve = left - 2.0 * centre + right;
    if (curve <= 0.0) {
        return 0.0;
    }
    return std::clamp(0.5 * (left - right) / curve, -0.5, 0.5);
}

}  // namespace

double MidiOf(double hz) {
    return 69.0 + 12.0 * std::log2(hz / 440.0);
}
double HzOf(double midi) {
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

PitchTracker::PitchTracker(double sampleRate) : PitchTracker(sampleRate, Settings{}) {}

PitchTracker::PitchTracker(double sampleRate, Settings settings)
    : sampleRate_(sampleRate),
      settings_(settings),
      factor_(std::max<std::size_t>(1, static_cast<std::size_t>(sampleRate / kCoarseRate))) {
    const double rate = sampleRate_ / static_cast<double>(factor_);
    minLag_ = std::max<std::size_t>(2, static_cast<std::size_t>(rate / settings_.highestHz));
    maxLag_ = static_cast<std::size_t>(std::ceil(rate / settings_.lowestHz)) + 1;
    window_ = maxLag_;
    // The refinement sums up to three of the lowest periods: jitter and breath
    // average out.
    refineWindow_ = 3 * window_ * factor_;
    coarseLength_ = factor_ * (window_ + maxLag_ + 2);
    frameLength_ = std::max(coarseLength_, refineWindow_ + factor_ * (maxLag_ + 2) + 2);
    hop_ = std::max<std::size_t>(1, static_cast<std::size_t>(settings_.hopSeconds * sampleRate_));
    decimated_.resize(window_ + maxLag_ + 2);
    cmnd_.resize(maxLag_ + 2);
}

void PitchTracker::Reset() {
    history_.clear();
    sinceFrame_ = 0;
    consumed_ = 0;
    lastHz_.reset();
}

std::vector<PitchFrame> PitchTracker::Push(std::span<const float> samples) {
    std::vector<PitchFrame> frames;
    for (const float sample : samples) {
        history_.push_back(sample);
        ++consumed_;
        ++sinceFrame_;
        if (history_.size() > 4 * frameLength_) {
            history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(frameLength_));
        }
        if (sinceFrame_ < hop_ || history_.size() < frameLength_) {
            continue;
        }
        sinceFrame_ = 0;
        const std::span<const float> frame(history_.data() + history_.size() - frameLength_, frameLength_);
        PitchFrame result = Analyse(frame, expectedHz_ ? expectedHz_ : lastHz_);
        result.seconds = static_cast<double>(consumed_) / sampleRate_;
        lastHz_ = result.hz;
        frames.push_back(result);
    }
    return frames;
}

double PitchTracker::Difference(std::span<const float> frame, std::size_t lag, std::size_t window) const {
    double sum = 0.0;
    for (std::size_t j = 0; j < window; ++j) {
        const double step = static_cast<double>(frame[j]) - frame[j + lag];
        sum += step * step;
    }
    return sum;
}

std::size_t PitchTracker::CoarseLag(std::span<const float> frame, std::optional<double> expectedHz,
                                    double& clarity) const {
    // A box average is a poor low-pass, but the coarse search only has to land
    // in the right dip; the refinement sees the full signal. Both end at the
    // frame's newest sample.
    frame = frame.last(coarseLength_);
    for (std::size_t i = 0; i < decimated_.size(); ++i) {
        float sum = 0.0F;
        for (std::size_t k = 0; k < factor_; ++k) {
            sum += frame[i * factor_ + k];
        }
        decimated_[i] = sum / static_cast<float>(factor_);
    }

    cmnd_[0] = 1.0F;
    double running = 0.0;
    for (std::size_t lag = 1; lag <= maxLag_ + 1; ++lag) {
        float sum = 0.0F;
        for (std::size_t j = 0; j < window_; ++j) {
            const float step = decimated_[j] - decimated_[j + lag];
            sum += step * step;
        }
        running += sum;
        cmnd_[lag] = running > 0.0 ? static_cast<float>(sum * static_cast<double>(lag) / running) : 1.0F;
    }

    double best = std::numeric_limits<double>::max();
    for (std::size_t lag = minLag_; lag <= maxLag_; ++lag) {
        if (cmnd_[lag] <= cmnd_[lag - 1] && cmnd_[lag] < cmnd_[lag + 1]) {
            best = std::min(best, static_cast<double>(cmnd_[lag]));
        }
    }
    clarity = best > 1.0 ? 0.0 : 1.0 - best;
    if (clarity < settings_.clarityGate) {
        return 0;
    }

    const double rate = sampleRate_ / static_cast<double>(factor_);
    std::size_t chosen = 0;
    double chosenDistance = std::numeric_limits<double>::max();
    for (std::size_t lag = minLag_; lag <= maxLag_; ++lag) {
        const bool dip = cmnd_[lag] <= cmnd_[lag - 1] && cmnd_[lag] < cmnd_[lag + 1];
        if (!dip || cmnd_[lag] > best + kCandidateMargin) {
            continue;
        }
        if (!expectedHz) {
            return lag;  // the shortest period: its multiples dip as deep
        }
        const double distance = std::abs(MidiOf(rate / static_cast<double>(lag)) - MidiOf(*expectedHz));
        if (distance < chosenDistance) {
            chosenDistance = distance;
            chosen = lag;
        }
    }
    return chosen;
}

double PitchTracker::RefinedLag(std::span<const float> frame, std::size_t coarseLag) const {
    const std::size_t centre = coarseLag * factor_;
    const std::size_t low = std::max<std::size_t>(2, centre - std::min(centre, factor_ + 1));
    const std::size_t high = centre + factor_ + 1;
    // One window for every lag tried, as late in the frame as the longest allows.
    const std::size_t window = RefineWindow(static_cast<double>(centre));
    frame = frame.last(window + high + 2);
    // A [1 2 1] smoothing takes the top of the breath noise off; the voice's
    // high partials are weak there anyway.
    smoothed_.resize(frame.size());
    smoothed_[0] = frame[0];
    smoothed_[frame.size() - 1] = frame[frame.size() - 1];
    for (std::size_t i = 1; i + 1 < frame.size(); ++i) {
        smoothed_[i] = 0.25F * frame[i - 1] + 0.5F * frame[i] + 0.25F * frame[i + 1];
    }
    frame = smoothed_;
    std::size_t bestLag = centre;
    double best = std::numeric_limits<double>::max();
    for (std::size_t lag = low; lag <= high; ++lag) {
        const double value = Difference(frame, lag, window);
        if (value < best) {
            best = value;
            bestLag = lag;
        }
    }
    const double offset =
        Parabola(Difference(frame, bestLag - 1, window), best, Difference(frame, bestLag + 1, window));
    return static_cast<double>(bestLag) + offset;
}

// Sixteen periods of the note, between one and three of the lowest: a high note
// needs no long window, and a short one follows vibrato closer.
std::size_t PitchTracker::RefineWindow(double lag) const {
    const auto periods = static_cast<std::size_t>(16.0 * lag);
    return std::clamp(periods, window_ * factor_, refineWindow_);
}

double PitchTracker::MiddleSeconds(const PitchFrame& frame) const {
    const double lag = frame.hz ? sampleRate_ / *frame.hz : 0.0;
    return frame.seconds - (static_cast<double>(RefineWindow(lag)) + lag) / 2.0 / sampleRate_;
}

PitchFrame PitchTracker::Analyse(std::span<const float> frame, std::optional<double> expectedHz) const {
    PitchFrame result;
    if (frame.size() < frameLength_) {
        return result;
    }
    frame = frame.last(frameLength_);
    double energy = 0.0;
    for (const float sample : frame) {
        energy += static_cast<double>(sample) * sample;
    }
    if (energy / static_cast<double>(frame.size()) < kSilence) {
        return result;
    }
    const std::size_t coarse = CoarseLag(frame, expectedHz, result.clarity);
    if (coarse == 0) {
        return result;
    }
    result.hz = sampleRate_ / RefinedLag(frame, coarse);
    return result;
}

}  // namespace pitch
