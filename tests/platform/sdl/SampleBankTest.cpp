// The samples in memory: decoded when asked for, within a budget, never one a voice sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

// Notes asked for ahead are decoded on the bank's thread: a Get then finds the
// same samples a direct decode gives, decoded once, whether the thread has
// finished, is still at work or has not begun; a missing one stays silent.
TEST(SampleBank, PrefetchedNotesAreTheSamplesGetWouldDecode) {
    Log::Clear();
    SampleBank bank(CANTRELO_NOTES_DIR);
    const std::vector<std::string> notes{"48", "55", "60", "67", "72", "79"};
    for (const std::string& note : notes) {
        bank.Prefetch("flute", note);
        bank.Prefetch("flute", note);
    }
    bank.Prefetch("flute", "200");
    // Straight after the prefetches, while the thread may still be at work on them.
    const SampleBank::Clip* first = bank.Get("flute", notes.front(), NoneInUse);
    const SampleBank::Clip* last = bank.Get("flute", notes.back(), NoneInUse);
    bank.Settle(NoneInUse);
    EXPECT_EQ(bank.Count(), notes.size() + 1);
    std::size_t bytes = 0;
    for (const std::string& note : notes) {
        const SampleBank::Clip* clip = bank.Get("flute", note, NoneInUse);
        ASSERT_NE(clip, nullptr) << note;
        const auto direct = SampleBank::Decode(std::filesystem::path(CANTRELO_NOTES_DIR) / "flute" / (note + ".flac"));
        ASSERT_NE(direct, nullptr) << note;
        EXPECT_EQ(*clip, *direct) << note;
        bytes += clip->size() * 2;
    }
    EXPECT_EQ(bank.Get("flute", notes.front(), NoneInUse), first);
    EXPECT_EQ(bank.Get("flute", notes.back(), NoneInUse), last);
    EXPECT_EQ(bank.Bytes(), bytes);
    EXPECT_EQ(bank.Get("flute", "200", NoneInUse), nullptr);
    EXPECT_EQ(Log::Errors().size(), 1U);
    EXPECT_EQ(bank.Count(), notes.size() + 1);
    Log::Clear();
}

// A bank let go with notes still waiting to be decoded stops its thread.
TEST(SampleBank, GoesWithPrefetchesPending) {
    SampleBank bank(CANTRELO_NOTES_DIR);
    for (int midi = 36; midi <= 96; ++midi) {
        bank.Prefetch("choir", std::to_string(midi));
    }
}

}  // namespace
}  // namespace plat::sdl
