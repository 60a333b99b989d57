// The mixer places each voice at its sample of the stream, whatever the buffer size.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/VoiceMixer.h"

namespace plat::sdl {
namespace {

// 300 samples, all of value 1000, so a sum or a fade can be read straight from the output. Voices
// are started with its address, so it has to outlive the mixers.
const VoiceMixer::Clip kClick(300, 1000);

// The whole stream from the mixer, buffer by buffer, as mono.
std::vector<std::int16_t> Stream(VoiceMixer& mixer, int buffers, int frames) {
    // The mixer keeps its place in the stream between calls: a second call goes on where the first
    // stopped, and index 0 of its result is that later sample.
    std::vector<std::int16_t> out;
    std::vector<std::int16_t> buffer(static_cast<std::size_t>(frames) * 2);
    for (int b = 0; b < buffers; ++b) {
        mixer.Mix(buffer.data(), frames, 2);
        for (std::size_t f = 0; f < static_cast<std::size_t>(frames); ++f) {
            EXPECT_EQ(buffer[2 * f], buffer[2 * f + 1]) << "both channels carry the same sound";
            out.push_back(buffer[2 * f]);
        }
    }
    return out;
}

// Returns the size when all is silent from there on, which callers compare with to prove silence.
std::size_t FirstSound(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] != 0) {
            return i;
        }
    }
    return s.size();
}

class VoiceMixerAt : public ::testing::TestWithParam<int> {};

TEST_P(VoiceMixerAt, EachNoteStartsOnItsSampleAndTwoNotesTogetherInTheSame) {
    VoiceMixer mixer;
    mixer.Start(1, &kClick, 1000);
    mixer.Start(2, &kClick, 1000);
    mixer.Start(3, &kClick, 2501);
    // Rounds up to at least 4000 frames, past the third clip's end at 2501 + 300 = 2801. With 441
    // frames it is 4000 / 441 + 1 = 10 buffers, or 4410 frames.
    const auto s = Stream(mixer, 4000 / GetParam() + 1, GetParam());
    EXPECT_EQ(FirstSound(s), 1000U);
    EXPECT_EQ(s[1000], 2000) << "the harmonic pair sums in one sample";
    EXPECT_EQ(s[1299], 2000);
    EXPECT_EQ(s[1300], 0);
    EXPECT_EQ(FirstSound(s, 1300), 2501U);
    EXPECT_EQ(mixer.LateStarts(), 0);
    EXPECT_TRUE(mixer.Idle()) << "voices end with their clip";
}

INSTANTIATE_TEST_SUITE_P(BufferSizes, VoiceMixerAt, ::testing::Values(64, 128, 441, 1024));

TEST(VoiceMixer, AStartAlreadyPassedSoundsAtOnceAndIsCounted) {
    VoiceMixer mixer;
    // Moves the stream to sample 2 * 128 = 256, so a start at 200 is 256 - 200 = 56 samples late.
    Stream(mixer, 2, 128);
    mixer.Start(1, &kClick, 200);
    const auto s = Stream(mixer, 1, 128);
    EXPECT_EQ(s[0], 1000) << "the whole clip from its attack, late";
    EXPECT_EQ(mixer.LateStarts(), 1);
    EXPECT_EQ(mixer.WorstLateness(), 56);
}

TEST(VoiceMixer, ARestartFadesTheOldVoiceAndAStopBeforeTheStartLeavesSilence) {
    VoiceMixer mixer;
    const VoiceMixer::Clip longClip(5000, 1000);
    mixer.Start(1, &longClip, 0);
    Stream(mixer, 1, 100);
    // The stream stands at 100 here, so the new start at 1000 shows up at index 900 of the next
    // output. Until then the old voice of the same id fades out.
    mixer.Start(1, &longClip, 1000);
    EXPECT_EQ(mixer.Voices(), 1);
    EXPECT_TRUE(mixer.Sounding(1));
    const auto s = Stream(mixer, 10, 100);
    EXPECT_LT(s[10], 1000) << "fading";
    EXPECT_GT(s[10], 0);
    EXPECT_EQ(s[VoiceMixer::kFadeSamples + 1], 0) << "faded out before the new start";
    EXPECT_EQ(FirstSound(s, VoiceMixer::kFadeSamples), 900U);
    // The stream is now at 1100. The next 6000 frames run past 5000, so voice 2 would be heard if
    // its release had not cancelled it. Voice 1 still has clip left up to 6000, so its silence
    // comes from the release.
    mixer.Start(2, &longClip, 5000);
    mixer.Release(2);
    EXPECT_FALSE(mixer.Sounding(2));
    mixer.Release(1);
    const auto rest = Stream(mixer, 60, 100);
    EXPECT_EQ(FirstSound(rest, VoiceMixer::kFadeSamples), rest.size());
    EXPECT_TRUE(mixer.Idle());
}

TEST(VoiceMixer, LoudChordsClipInsteadOfWrapping) {
    VoiceMixer mixer;
    const VoiceMixer::Clip loud(10, 20000);
    // The two voices add up to 40000, above the 16-bit limit of 32767; a wrapped sum would come
    // out negative.
    mixer.Start(1, &loud, 0);
    mixer.Start(2, &loud, 0);
    const auto s = Stream(mixer, 1, 10);
    EXPECT_EQ(s[0], 32767);
}

}  // namespace
}  // namespace plat::sdl

namespace plat::sdl {
namespace {

// The volume scales the whole mix; a clip a voice reads is in use until it ends.
TEST(VoiceMixer, TheVolumeScalesTheMixAndAVoiceHoldsItsClip) {
    for (const float volume : {1.0F, 0.5F, 0.0F}) {
        VoiceMixer mixer;
        mixer.SetVolume(volume);
        mixer.Start(1, &kClick, 0);
        EXPECT_TRUE(mixer.Uses(&kClick));
        // 4 * 128 = 512 frames outlast the 300 of the clip, so the voice has ended and let go of
        // it by the last check, even at volume 0.
        const std::vector<std::int16_t> out = Stream(mixer, 4, 128);
        EXPECT_EQ(out[10], static_cast<std::int16_t>(1000 * volume)) << volume;
        EXPECT_FALSE(mixer.Uses(&kClick)) << "the clip has ended";
    }
}

}  // namespace
}  // namespace plat::sdl
