#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace pitch {

// One analysed frame: the time of the frame's last sample, the pitch if the
// frame is voiced, and how periodic it was (1 = perfectly).
struct PitchFrame {
    double seconds = 0.0;
    std::optional<double> hz;
    double clarity = 0.0;
};

// YIN over a stream of mono samples at any rate. The lag is searched on a
// decimated copy (cheap), then refined at the input rate with a parabola
// through the difference function, so the cost stays low without losing
// precision on high notes. Frames whose best dip is not deep enough (the
// clarity gate) are unvoiced. Among the dips that are nearly as deep as the
// best one, the one nearest the expected pitch wins: the caller's, or else
// the last voiced estimate, which keeps a held note from jumping an octave.
class PitchTracker {
public:
    struct Settings {
        double lowestHz = 70.0;     // below E2, for a flat or vibrato low note
        double highestHz = 1250.0;  // above C6
        double clarityGate = 0.7;
        double hopSeconds = 0.01;
    };

    explicit PitchTracker(double sampleRate);
    PitchTracker(double sampleRate, Settings settings);

    // Feeds samples; returns the frames completed by them, in order.
    std::vector<PitchFrame> Push(std::span<const float> samples);
    // Analyses one frame (FrameLength() samples, the newest last).
    PitchFrame Analyse(std::span<const float> frame, std::optional<double> expectedHz) const;

    void SetExpected(std::optional<double> hz) { expectedHz_ = hz; }
    void Reset();

    std::size_t FrameLength() const { return frameLength_; }
    // The middle of the samples a voiced frame's pitch was measured on.
    double MiddleSeconds(const PitchFrame& frame) const;
    double SampleRate() const { return sampleRate_; }

private:
    double Difference(std::span<const float> frame, std::size_t lag, std::size_t window) const;
    std::size_t RefineWindow(double lag) const;
    std::size_t CoarseLag(std::span<const float> frame, std::optional<double> expectedHz, double& clarity) const;
    double RefinedLag(std::span<const float> frame, std::size_t coarseLag) const;

    double sampleRate_;
    Settings settings_;
    std::size_t factor_;  // decimation of the coarse search
    std::size_t minLag_;  // in decimated samples
    std::size_t maxLag_;
    std::size_t window_;        // decimated samples summed per lag
    std::size_t refineWindow_;  // the most input samples summed per lag
    std::size_t coarseLength_;  // input samples of the coarse search
    std::size_t frameLength_;   // input samples per frame
    std::size_t hop_;
    std::vector<float> history_;
    std::size_t sinceFrame_ = 0;
    std::size_t consumed_ = 0;
    std::optional<double> expectedHz_;
    std::optional<double> lastHz_;
    mutable std::vector<float> decimated_;
    mutable std::vector<float> cmnd_;
    mutable std::vector<float> smoothed_;
};

// Pitch as a fractional MIDI number (A4 = 69) and back.
double MidiOf(double hz);
double HzOf(double midi);

}  // namespace pitch
