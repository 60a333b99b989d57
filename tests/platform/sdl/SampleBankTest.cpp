// The samples in memory: decoded when asked for, within a budget, never one a voice sounds.
#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/sdl/SampleBank.h"

namespace plat::sdl {
namespace {

bool NoneInUse(const SampleBank::Clip* /*clip*/) {
    return false;
}

TEST(SampleBank, EachInstrumentHasItsOwnSamplesLoadedOnce) {
    SampleBank bank(CANTRELO_NOTES_DIR);
    const SampleBank::Clip* piano = bank.Get("piano", "60", NoneInUse);
    const SampleBank::Clip* organ = bank.Get("organ", "60", NoneInUse);
    ASSERT_NE(piano, nullptr);
    ASSERT_NE(organ, nullptr);
    EXPECT_NE(*piano, *organ);
    EXPECT_EQ(bank.Get("piano", "60", NoneInUse), piano);
    EXPECT_EQ(bank.Count(), 2U);
    EXPECT_EQ(bank.Bytes(), (piano->size() + organ->size()) * 2);
}

TEST(SampleBank, NoInstrumentOrNoteOutsideTheFolderIsRead) {
    Log::Clear();
    SampleBank bank(CANTRELO_NOTES_DIR);
    for (const auto& [instrument, clip] :
         {std::pair{"banjo", "60"}, {"..", "piano/60"}, {"piano", "../organ/60"}, {"", "60"}, {"piano", "200"}}) {
        EXPECT_EQ(bank.Get(instrument, clip, NoneInUse), nullptr) << instrument << " " << clip;
    }
    EXPECT_EQ(Log::Errors().size(), 5U);
    // Asked again, a missing one is not looked for again.
    EXPECT_EQ(bank.Get("banjo", "60", NoneInUse), nullptr);
    EXPECT_EQ(Log::Errors().size(), 5U);
    Log::Clear();
}

// Over its budget the bank lets the least recently used samples go, but never one a voice still reads.
TEST(SampleBank, StaysWithinItsBudgetButKeepsWhatSounds) {
    constexpr std::size_t kBudget = std::size_t{1} << 20;
    SampleBank bank(CANTRELO_NOTES_DIR, kBudget);
    const SampleBank::Clip* held = bank.Get("strings", "36", NoneInUse);
    ASSERT_NE(held, nullptr);
    std::size_t largest = held->size() * 2;
    for (int midi = 37; midi <= 96; ++midi) {
        const SampleBank::Clip* clip =
            bank.Get("piano", std::to_string(midi), [&](const SampleBank::Clip* c) { return c == held; });
        ASSERT_NE(clip, nullptr) << midi;
        largest = std::max(largest, clip->size() * 2);
        EXPECT_LE(bank.Bytes(), kBudget + largest) << midi;
    }
    EXPECT_LT(bank.Count(), 20U);
    // Still the same sample: it was never dropped while it sounded.
    EXPECT_EQ(bank.Get("strings", "36", NoneInUse), held);
}

}  // namespace
}  // namespace plat::sdl
