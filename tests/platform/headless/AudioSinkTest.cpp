/*
 * Plays more events than an AudioSink holds in memory, then compares the sink's bounded list with
 * the log file it wrote. The count covers every event played, the list only the newest kHistory,
 * and the file one line for each event. The file is read after the sink has gone out of scope.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Routine.h"
#include "platform/headless/AudioSink.h"

namespace {

// A long session keeps a bounded history in memory while the log still gets every event.
TEST(AudioSink, KeepsRecentEventsAndLogsThemAll) {
    const auto path = std::filesystem::temp_directory_path() / "cantrelo-audiosink-test.log";
    // With 500 events too many, clips "0" to "499" drop out and the oldest one kept is "500".
    const std::size_t total = plat::AudioSink::kHistory + 500;
    {
        plat::AudioSink sink;
        sink.SetLog(std::make_unique<plat::AudioLog>(path.string()));
        for (std::size_t i = 0; i < total; ++i) {
            plat::Time::Set(static_cast<double>(i), i + 1);
            sink.Play(1, std::to_string(i), static_cast<double>(i));
        }
        EXPECT_EQ(sink.Count(), total);
        ASSERT_EQ(sink.Events().size(), plat::AudioSink::kHistory);
        EXPECT_EQ(sink.Events().front().clip, std::to_string(total - plat::AudioSink::kHistory));
        EXPECT_EQ(sink.Events().back().clip, std::to_string(total - 1));
        // Clearing empties the list and the count but not the log, whose lines are still counted
        // in full below.
        sink.Clear();
        EXPECT_EQ(sink.Count(), 0U);
        EXPECT_TRUE(sink.Events().empty());
    }
    std::ifstream in(path);
    std::string line;
    std::size_t lines = 0;
    std::string first;
    while (std::getline(in, line)) {
        if (lines++ == 0) {
            first = line;
        }
    }
    EXPECT_EQ(lines, total);
    EXPECT_EQ(first.substr(0, first.find(" play")), "0.000");
    // The clock is shared by the whole program, so it goes back to zero for the tests that follow.
    plat::Time::Set(0, 0);
    std::filesystem::remove(path);
}

}  // namespace
