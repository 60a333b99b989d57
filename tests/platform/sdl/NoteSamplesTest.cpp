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
#include "support/NotePitch.h"

namespace {

using testing_support::Cents;
using testing_support::EstimateF0;
using testing_support::Expected;
using testing_support::LowPass;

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
