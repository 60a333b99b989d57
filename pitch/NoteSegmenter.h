#pragma once

#include <optional>
#include <vector>

#include "pitch/PitchTracker.h"

namespace pitch {

// A note as sung: when it began and ended, and its pitch (fractional MIDI)
// as the trimmed mean of the frames after the slide into it.
struct SungNote {
    double startSeconds = 0.0;
    double endSeconds = 0.0;
    double midi = 0.0;
};

// Cuts a stream of pitch frames into held notes. The first frames of a note
// (the slide into it) are left out of its pitch; a note shorter than the
// minimum is dropped. A note ends at a silence or when the voice stays away
// from it by more than the jump, which starts the next note.
class NoteSegmenter {
public:
    struct Settings {
        double settleSeconds = 0.2;
        double minimumSeconds = 0.4;
        double gapSeconds = 0.08;
        double jumpCents = 150.0;
    };

    NoteSegmenter() = default;
    explicit NoteSegmenter(Settings settings) : settings_(settings) {}

    // Returns the note this frame ended, if one was long enough.
    std::optional<SungNote> Add(const PitchFrame& frame);
    // Ends the note in progress (the voice stopped being listened to).
    std::optional<SungNote> Finish();
    void Reset();

private:
    struct Point {
        double seconds;
        double midi;
    };
    std::optional<SungNote> Close(std::size_t end);
    std::optional<double> SettledMidi() const;

    Settings settings_;
    std::vector<Point> points_;
    std::size_t awayFrom_ = 0;  // first of the frames away from the note, 0 = none
    double lastVoiced_ = 0.0;
};

}  // namespace pitch
