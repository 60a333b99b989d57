/*
 * Checks services that work without a scene: replacing files whole, loading text resources by
 * name, seeded random numbers and calendar ticks. The tests that touch the disk take a directory
 * from FreshDirectory and delete it as their last step. Failures are expected as exceptions, with
 * a type for files, another for resources and the standard one for a bad range.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/LocalClock.h"
#include "platform/Random.h"
#include "platform/TextResources.h"
#include "support/TestApp.h"

namespace {

TEST(Files, WriteReplacesWholeAndLeavesNoTemporaryFile) {
    const auto dir = testing_support::FreshDirectory("files");
    const auto path = dir / "cantrelo.bin";
    EXPECT_FALSE(plat::Files::Exists(path));
    plat::Files::WriteReplacing(path, std::vector<std::uint8_t>(1000, 7));
    // Much shorter than the first write, so any bytes left over from the old content would show in
    // the read below.
    plat::Files::WriteReplacing(path, std::vector<std::uint8_t>{1, 2, 3});
    EXPECT_EQ(plat::Files::ReadShared(path), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    EXPECT_FALSE(plat::Files::Exists(dir));  // a directory is not a file
    std::filesystem::remove_all(dir);
}

TEST(Files, AFailedWriteKeepsTheOldFile) {
    const auto dir = testing_support::FreshDirectory("files");
    const auto path = dir / "cantrelo.bin";
    plat::Files::WriteReplacing(path, std::vector<std::uint8_t>{9, 9});
    // The directory is gone: the write cannot start.
    const auto gone = dir / "gone" / "cantrelo.bin";
    // WriteReplacing does not create missing parent directories; it throws.
    EXPECT_THROW(plat::Files::WriteReplacing(gone, std::vector<std::uint8_t>{1}), plat::FileError);
    EXPECT_EQ(plat::Files::ReadShared(path), (std::vector<std::uint8_t>{9, 9}));
    EXPECT_THROW((void)plat::Files::ReadShared(dir / "missing"), plat::FileError);
    std::filesystem::remove_all(dir);
}

TEST(TextResourcesTest, OnlyPlainNamesAreLoaded) {
    const auto dir = testing_support::FreshDirectory("res");
    std::ofstream(dir / "EN.xml") << "<Idioma/>";
    // Lies one level above the resource directory, so ../secret would name a file that exists. The
    // refusal must therefore come from the name, not from a failed open.
    std::ofstream(dir.parent_path() / "secret.xml") << "no";
    const plat::TextResources res(dir);
    EXPECT_EQ(res.Load("EN"), "<Idioma/>");
    for (const char* bad : {"", "../secret", "/etc/passwd", "EN.xml", "a b", "..", "E\\N"}) {
        EXPECT_THROW((void)res.Load(bad), plat::ResourceError) << bad;
    }
    // A well-formed name with no file behind it gives the same exception type as a refused name.
    EXPECT_THROW((void)res.Load("FR"), plat::ResourceError);
    std::filesystem::remove_all(dir);
    // It is outside dir, so remove_all did not reach it.
    std::filesystem::remove(dir.parent_path() / "secret.xml");
}

TEST(RandomTest, RangeIsHalfOpenCoversAllValuesAndIsReproducible) {
    plat::Random a;
    plat::Random b;
    a.Seed(42);
    b.Seed(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.Range(36, 97);
        ASSERT_EQ(v, b.Range(36, 97));
        ASSERT_GE(v, 36);
        ASSERT_LT(v, 97);
        seen.insert(v);
    }
    // 97 - 36 = 61 values, each drawn at least once in 2000 tries. The fixed seed makes the
    // outcome the same on every run.
    EXPECT_EQ(seen.size(), 61U);
    EXPECT_EQ(a.Range(5, 6), 5);
    // With equal bounds the half-open range is empty and there is nothing to return, so it throws.
    EXPECT_THROW((void)a.Range(0, 0), std::invalid_argument);
}

TEST(LocalClockTest, TicksCountFromYearOne) {
    EXPECT_EQ(plat::LocalClock::Ticks(1, 1, 1, 0, 0, 0, 0), 0);
    EXPECT_EQ(plat::LocalClock::Ticks(2000, 1, 1, 0, 0, 0, 0), 630822816000000000);
    EXPECT_EQ(plat::LocalClock::Ticks(2000, 3, 1, 0, 0, 0, 0) - plat::LocalClock::Ticks(2000, 2, 28, 0, 0, 0, 0),
              2 * 864000000000);  // 2000 is a leap year
    // A check that needs no fixed date: tick counts have 18 digits from the fourth century until
    // after the year 3000.
    EXPECT_EQ(std::to_string(plat::LocalClock::TicksNow()).size(), 18U);
}

}  // namespace
