/*
 * Checks how sung notes are cut out of a pitch track, using synthetic voices whose notes and times
 * are known. NotesOf sings a melody, passes the samples through a PitchTracker and feeds its
 * frames one by one to a NoteSegmenter. The tests then compare the number of notes, their pitch in
 * MIDI semitones and their start times. The voices have vibrato, a slide into each note and some
 * noise, so the limits allow for a real singer's unsteadiness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pitch/NoteSegmenter.h"
#include "voice/SyntheticVoice.h"

namespace {

std::vector<pitch::SungNote> NotesOf(const std::vector<voice::SungPitch>& sung, const voice::VoiceOptions& options) {
    const voice::Voice voice = voice::Sing(sung, options);
    pitch::PitchTracker tracker(voice.sampleRate);
    pitch::NoteSegmenter segmenter;
    std::vector<pitch::SungNote> notes;
    for (const auto& frame : tracker.Push(voice.samples)) {
        if (auto note = segmenter.Add(frame)) {
            notes.push_back(*note);
        }
    }
    // The last note has nothing after it to end it, so it comes out only here; without this call
    // it would be missing.
    if (auto note = segmenter.Finish()) {
        notes.push_back(*note);
    }
    return notes;
}

voice::VoiceOptions Singer() {
    voice::VoiceOptions options;
    options.vibratoHz = 5.5;
    options.vibratoCents = 50.0;
    options.slideCents = 120.0;  // scooping up into each note
    options.slideSeconds = 0.15;
    options.snrDb = 30.0;
    return options;
}

TEST(NoteSegmenterTest, TwoNotesWithARestBetween) {
    const double rest = std::nan("");
    const auto notes = NotesOf({{rest, 0.2}, {57.0, 1.0}, {rest, 0.3}, {61.2, 1.0}}, Singer());
    ASSERT_EQ(notes.size(), 2U);
    // The scoop is left out: without that the median would sit flat.
    EXPECT_NEAR(notes[0].midi, 57.0, 0.06);
    EXPECT_NEAR(notes[1].midi, 61.2, 0.06);
    EXPECT_NEAR(notes[0].startSeconds, 0.2, 0.06);
    // The second note starts after the first rest, the first note and the second rest: 0.2 + 1.0 +
    // 0.3 = 1.5 seconds.
    EXPECT_NEAR(notes[1].startSeconds, 1.5, 0.06);
}

TEST(NoteSegmenterTest, ALeapWithoutARestStartsTheNextNote) {
    const auto notes = NotesOf({{50.0, 0.8}, {57.0, 0.8}}, Singer());
    ASSERT_EQ(notes.size(), 2U);
    // Half a second of vibrato is not a whole number of its cycles.
    EXPECT_NEAR(notes[0].midi, 50.0, 0.08);
    EXPECT_NEAR(notes[1].midi, 57.0, 0.08);
    EXPECT_NEAR(notes[1].startSeconds, 0.8, 0.06);
}

TEST(NoteSegmenterTest, ANoteShorterThanTheMinimumIsDropped) {
    const double rest = std::nan("");
    // The minimum lies between the two lengths sung here: 0.3 seconds is dropped and 0.6 is kept.
    const auto notes = NotesOf({{55.0, 0.3}, {rest, 0.3}, {59.0, 0.6}}, Singer());
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_NEAR(notes[0].midi, 59.0, 0.1);  // two cycles of vibrato judged
}

TEST(NoteSegmenterTest, VibratoStaysOneNote) {
    voice::VoiceOptions wide = Singer();
    // Twice the vibrato of Singer, to show that a wide swing is not taken for a leap to another
    // note.
    wide.vibratoCents = 100.0;
    const auto notes = NotesOf({{64.0, 2.0}}, wide);
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_NEAR(notes[0].midi, 64.0, 0.1);
}

}  // namespace
