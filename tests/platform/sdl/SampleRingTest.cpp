/*
 * Checks that a SampleRing of fixed size returns samples in the order written, first on one thread
 * and then between a writer and a reader running together. ReadInto appends to its vector, so the
 * output builds up over several reads.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/sdl/SampleRing.h"

namespace {

TEST(SampleRingTest, ReadsWhatWasWrittenAcrossTheWrap) {
    plat::sdl::SampleRing ring(8);
    std::vector<float> out;
    const float first[] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(ring.Write(first, 6), 6U);
    ring.ReadInto(out);
    // The first six were read, so this write begins six places in and has to wrap; 15 and 16 find
    // no room.
    const float second[] = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // Eight fit; the rest is dropped rather than waiting for the reader.
    EXPECT_EQ(ring.Write(second, 10), 8U);
    ring.ReadInto(out);
    EXPECT_EQ(out, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST(SampleRingTest, AWriterThreadAndAReaderKeepTheOrder) {
    plat::sdl::SampleRing ring(64);
    constexpr int kCount = 20000;
    std::thread writer([&ring] {
        for (int i = 0; i < kCount;) {
            const auto value = static_cast<float>(i);
            // A full ring takes nothing and returns 0, so the same value is tried again and none
            // is skipped.
            if (ring.Write(&value, 1) == 1) {
                ++i;
            }
        }
    });
    std::vector<float> out;
    while (out.size() < static_cast<std::size_t>(kCount)) {
        ring.ReadInto(out);
    }
    // The join comes before the assertions because a failed one returns at once, and destroying a
    // thread not yet joined ends the program.
    writer.join();
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(out[static_cast<std::size_t>(i)], static_cast<float>(i));
    }
}

}  // namespace
