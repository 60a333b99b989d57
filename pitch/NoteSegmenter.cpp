/*
 * Gathers voiced frames in points_ and checks with each new one whether the note they form is
 * over. A silence closes the whole list; a lasting jump closes the part before it and keeps the
 * rest as the start of the next note. awayFrom_ marks that boundary while the jump is still being
 * tested.
 */
#include "pitch/NoteSegmenter.h"

#include <algorithm>
#include <cmath>

namespace pitch {

// Frames from awayFrom_ on are left out, so a possible next note does not pull the pitch of this
// one. There is no value until a frame lies settleSeconds past the first.
std::optional<double> NoteSegmenter::SettledMidi() const {
    if (points_.empty()) {
        return std::nullopt;
    }
    const double settled = points_.front().seconds + settings_.settleSeconds;
    const std::size_t end = awayFrom_ > 0 ? awayFrom_ : points_.size();
    std::vector<double> values;
    for (std::size_t i = 0; i < end; ++i) {
        if (points_[i].seconds >= settled) {
            values.push_back(points_[i].midi);
        }
    }
    if (values.empty()) {
        return std::nullopt;
    }
    // The mean of the middle 80 %: a stray frame does not move it, and over a
    // few cycles of vibrato it sits nearer the centre than the median does.
    std::sort(values.begin(), values.end());
    // With 25 values, 2 go from each end and 21 are averaged; below 10 none are cut.
    const std::size_t trim = values.size() / 10;
    double sum = 0.0;
    for (std::size_t i = trim; i < values.size() - trim; ++i) {
        sum += values[i];
    }
    return sum / static_cast<double>(values.size() - 2 * trim);
}

std::optional<SungNote> NoteSegmenter::Close(std::size_t end) {
    std::optional<SungNote> note;
    // With the mark cleared, SettledMidi reads all the frames kept below, even brief away ones
    // when a silence ends the note.
    awayFrom_ = 0;
    if (end > 0) {
        const std::vector<Point> rest(points_.begin() + static_cast<std::ptrdiff_t>(end), points_.end());
        points_.resize(end);
        const double start = points_.front().seconds;
        const double stop = points_.back().seconds;
        const std::optional<double> midi = SettledMidi();
        // Frames from 1.00 s to 1.35 s span 0.35 s and are dropped under the default minimum of
        // 0.4.
        if (midi && stop - start >= settings_.minimumSeconds) {
            note = SungNote{start, stop, *midi};
        }
        points_ = rest;
    }
    return note;
}

std::optional<SungNote> NoteSegmenter::Add(const PitchFrame& frame) {
    if (!frame.hz) {
        if (!points_.empty() && frame.seconds - lastVoiced_ >= settings_.gapSeconds) {
            return Close(points_.size());
        }
        return std::nullopt;
    }
    lastVoiced_ = frame.seconds;
    const double midi = MidiOf(*frame.hz);
    // Taken before the push, so the new frame is not judged against a pitch it helped to set.
    const std::optional<double> settled = SettledMidi();
    points_.push_back({frame.seconds, midi});
    if (!settled) {
        return std::nullopt;
    }
    const bool away = std::abs(midi - *settled) * 100.0 > settings_.jumpCents;
    if (!away) {
        // Back on the note: the excursion was too short to count, and its frames stay in points_.
        awayFrom_ = 0;
        return std::nullopt;
    }
    if (awayFrom_ == 0) {
        // A settled pitch needs an earlier point, so this index is at least 1 and 0 can mean none.
        awayFrom_ = points_.size() - 1;
    }
    if (frame.seconds - points_[awayFrom_].seconds >= settings_.gapSeconds) {
        return Close(awayFrom_);
    }
    return std::nullopt;
}

std::optional<SungNote> NoteSegmenter::Finish() {
    awayFrom_ = 0;
    return Close(points_.size());
}

void NoteSegmenter::Reset() {
    points_.clear();
    awayFrom_ = 0;
    lastVoiced_ = 0.0;
}

}  // namespace pitch
