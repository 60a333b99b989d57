/*
 * Writes short WAV files and plays them back through FileMicrophone, which hands out samples
 * according to the app clock rather than real time. The tests move that clock by hand between
 * calls to Take, which appends whatever has fallen due since the last call. Samples flow only
 * between Open and Close, and a file that cannot be read as WAV makes the constructor throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/Routine.h"
#include "platform/headless/FileMicrophone.h"
#include "voice/SyntheticVoice.h"

namespace {

std::filesystem::path Scratch(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string("cantrelo-mic-") + name);
}

TEST(FileMicrophoneTest, HandsOverTheFileAtItsRateFromWhenItOpens) {
    struct Case {
        int rate;
        int channels;
    };
    // The rates and channel counts vary to show that the file's own rate is kept and that stereo
    // still comes out as one sample per frame.
    for (const Case c : {Case{22050, 2}, Case{48000, 1}, Case{8000, 2}}) {
        SCOPED_TRACE(c.rate);
        std::vector<float> written(static_cast<std::size_t>(c.rate));  // one second
        for (std::size_t i = 0; i < written.size(); ++i) {
            written[i] = 0.5F * static_cast<float>(std::sin(0.01 * static_cast<double>(i)));
        }
        const auto path = Scratch("rate.wav");
        ASSERT_TRUE(voice::WriteWav(path.string(), written, c.rate, c.channels));
        plat::FileMicrophone microphone(path);
        EXPECT_EQ(microphone.SampleRate(), c.rate);

        plat::Time::Set(10.0, 1);
        std::vector<float> heard;
        microphone.Take(heard);
        EXPECT_TRUE(heard.empty()) << "nothing before it opens";
        ASSERT_TRUE(microphone.Open());
        // The clock read 10.0 at Open, so the two calls to Take together cover 1.5 s: at 48000 Hz
        // that is 72000 samples, 48000 from the file and 24000 of silence.
        plat::Time::Set(10.25, 2);
        microphone.Take(heard);
        plat::Time::Set(11.5, 3);
        microphone.Take(heard);
        // The file's second, then silence up to the clock.
        ASSERT_EQ(heard.size(), static_cast<std::size_t>(1.5 * c.rate));
        for (std::size_t i = 0; i < written.size(); i += 97) {
            EXPECT_NEAR(heard[i], written[i], 1.0 / 16000.0) << i;
        }
        EXPECT_EQ(heard.back(), 0.0F);

        microphone.Close();
        plat::Time::Set(12.0, 4);
        // The clock has moved on half a second since the last Take, so an open microphone would
        // have added samples here.
        const std::size_t before = heard.size();
        microphone.Take(heard);
        EXPECT_EQ(heard.size(), before) << "nothing once closed";
        std::filesystem::remove(path);
    }
    plat::Time::Set(0.0, 0);
}

TEST(FileMicrophoneTest, ANonWavFileIsRefusedWithItsName) {
    const auto path = Scratch("not.wav");
    // The text starts with the RIFF tag, so that tag alone must not be enough to accept a file.
    std::ofstream(path) << "RIFF but not a wave at all";
    try {
        plat::FileMicrophone microphone(path);
        FAIL() << "read a file that is not a WAV";
    } catch (const std::runtime_error& e) {
        // The message has to carry the file name so that whoever reads the error knows which file
        // was refused.
        EXPECT_NE(std::string(e.what()).find("not.wav"), std::string::npos);
    }
    EXPECT_THROW(plat::FileMicrophone(Scratch("missing.wav")), std::runtime_error);
    std::filesystem::remove(path);
}

}  // namespace
