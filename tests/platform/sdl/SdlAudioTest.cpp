#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/sdl/AppClock.h"
#include "platform/sdl/SdlAudio.h"

namespace plat::sdl {
namespace {

// Runs with SDL's dummy sound driver unless another is set: the mixer plays in
// real time without a device.
int UseDummyDriver() {
    return SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
}

class SdlAudioTest : public ::testing::Test {
protected:
    SdlAudioTest() : driver(UseDummyDriver()), audio(CANTRELO_NOTES_DIR) { Log::Clear(); }
    int driver;
    SdlAudio audio;
};

TEST_F(SdlAudioTest, PlayerSoundsUntilStopped) {
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_FALSE(audio.IsPlaying(1));
    audio.Play(1, "60", 0);
    EXPECT_TRUE(audio.IsPlaying(1));
    audio.Stop(1);
    EXPECT_FALSE(audio.IsPlaying(1));
    EXPECT_EQ(audio.Voices(), 0);
}

TEST_F(SdlAudioTest, PlayingAgainRestartsTheSameVoice) {
    audio.Play(1, "60", 0);
    audio.Play(1, "60", 0);
    EXPECT_TRUE(audio.IsPlaying(1));
    EXPECT_EQ(audio.Voices(), 1);
    audio.Stop(1);
    EXPECT_FALSE(audio.IsPlaying(1));
}

TEST_F(SdlAudioTest, ManyPlayersSoundAtOnce) {
    // Decoded first: decoding while they start could outlast the first notes on a loaded machine.
    audio.PreloadAll();
    for (int player = 1; player <= 200; ++player) {
        audio.Play(player, std::to_string(36 + player % 61), 0);
    }
    EXPECT_EQ(audio.Voices(), 200);
    EXPECT_TRUE(audio.IsPlaying(1));
    EXPECT_TRUE(audio.IsPlaying(200));
    audio.Stop(100);
    EXPECT_EQ(audio.Voices(), 199);
    EXPECT_FALSE(audio.IsPlaying(100));
    EXPECT_TRUE(audio.IsPlaying(101));
}

TEST_F(SdlAudioTest, EachSampleIsLoadedOnce) {
    audio.Play(1, "60", 0);
    audio.Play(2, "60", 0);
    audio.Play(3, "61", 0);
    EXPECT_EQ(audio.LoadedClips(), 2U);
    audio.PreloadAll();
    EXPECT_EQ(audio.LoadedClips(), 61U);
}

// A note sounds in the instrument it names; one prepared ahead is not loaded again when it sounds.
TEST_F(SdlAudioTest, NotesSoundInTheirInstrumentAndPreparedOnesAreReady) {
    audio.Prepare("flute", {"60", "67"});
    EXPECT_EQ(audio.LoadedClips(), 2U);
    audio.Play(1, "60", 0, "flute");
    audio.Play(2, "67", 0, "flute");
    EXPECT_EQ(audio.LoadedClips(), 2U);
    audio.Play(3, "60", 0, "choir");
    EXPECT_EQ(audio.LoadedClips(), 3U);
    EXPECT_TRUE(audio.IsPlaying(3));
    audio.Play(4, "60", 0, "banjo");
    EXPECT_FALSE(audio.IsPlaying(4));
    EXPECT_GT(audio.LoadedBytes(), 0U);
}

// A clip that is not a note sample stays silent, is reported once, and never reaches outside the notes folder.
TEST_F(SdlAudioTest, UnknownClipIsSilent) {
    for (const char* clip : {"200", "../notes/60", ""}) {
        audio.Play(7, clip, 0);
        EXPECT_FALSE(audio.IsPlaying(7)) << clip;
        audio.Play(7, clip, 0);
    }
    EXPECT_EQ(Log::Errors().size(), 3U);
}

TEST_F(SdlAudioTest, LogListsNoteEventsWithTheAppTime) {
    const auto path =
        std::filesystem::temp_directory_path() / ("cantrelo-audio-log-" + std::to_string(getpid()) + ".txt");
    audio.SetLog(std::make_unique<AudioLog>(path.string()));
    Time::Set(1.5, 90);
    audio.Play(1, "64", 1.5, "horn");
    Time::Set(2.25, 135);
    audio.Stop(1);
    audio.Stop(1);  // not sounding any more: no event
    audio.Stop(2);
    audio.SetLog(nullptr);
    std::ifstream in(path);
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        lines.emplace_back(std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>());
    }
    ASSERT_EQ(lines.size(), 2U);
    ASSERT_EQ(lines[0].size(), 5U);
    ASSERT_EQ(lines[1].size(), 5U);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"1.500", "play", "64", lines[0][3], "horn"}));
    // A stop names the instrument its note sounded in.
    EXPECT_EQ(lines[1], (std::vector<std::string>{"2.250", "stop", "64", lines[1][3], "horn"}));
    // The sample fields are where the events reach the output stream.
    for (const auto& fields : lines) {
        EXPECT_EQ(fields[3].find_first_not_of("0123456789"), std::string::npos) << fields[3];
    }
    std::filesystem::remove(path);
    Time::Set(0, 0);
}

// A machine without a sound device: the device says it has no output once opening
// failed (not before it was tried), and the players stay silent.
TEST(SdlAudioMissing, ADeviceThatCannotOpenSaysSoAndPlaysNothing) {
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::SetQuiet(true);
    {
        SdlAudio audio(CANTRELO_NOTES_DIR, SdlAudio::kDefaultChunk, SdlAudio::Opening::Later);
        EXPECT_TRUE(audio.HasOutput());
        audio.OpenInBackground();
        EXPECT_FALSE(audio.IsOpen());
        EXPECT_FALSE(audio.HasOutput());
        audio.Play(0, "60", 0);
        EXPECT_FALSE(audio.IsPlaying(0));
    }
    Log::SetQuiet(false);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A clip of `frames` frames at a constant level from its first sample on.
void WriteClip(const std::filesystem::path& file, Uint32 frames) {
    std::ofstream out(file, std::ios::binary);
    const auto le32 = [&out](Uint32 v) {
        for (int i = 0; i < 4; ++i) {
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    const auto le16 = [&out](Uint16 v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    le32(36 + frames * 4);
    out.write("WAVEfmt ", 8);
    le32(16);
    le16(1);
    le16(2);
    le32(44100);
    le32(44100 * 4);
    le16(4);
    le16(16);
    out.write("data", 4);
    le32(frames * 4);
    for (Uint32 i = 0; i < frames * 2; ++i) {
        le16(static_cast<Uint16>(i % 2 == 0 ? 8000 : 0));
    }
}

// A notes folder whose piano has two clips: "blip" (10 ms) and "long" (1 s).
std::filesystem::path BlipFolder() {
    const auto dir = std::filesystem::temp_directory_path() / ("cantrelo-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "piano");
    WriteClip(dir / "piano" / "blip.wav", 441);
    WriteClip(dir / "piano" / "long.wav", 44100);
    return dir;
}

// The driver really plays: a short clip ends by itself.
TEST(SdlAudioClip, ShortClipEndsOnItsOwn) {
    const auto dir = BlipFolder();
    UseDummyDriver();
    SdlAudio audio(dir);
    audio.Play(1, "blip", 0);
    EXPECT_TRUE(audio.IsPlaying(1));
    // Ten milliseconds of sound; the dummy driver consumes it in about that time.
    for (int i = 0; i < 300 && audio.IsPlaying(1); ++i) {
        SDL_Delay(10);
    }
    EXPECT_FALSE(audio.IsPlaying(1));
    std::filesystem::remove_all(dir);
}

// What the device was handed: each buffer's first stream sample and when it was
// asked for, and every stream sample where sound starts after silence.
struct Heard {
    std::mutex lock;
    std::vector<std::pair<std::int64_t, double>> buffers;
    std::vector<std::int64_t> onsets;
    bool sounding = false;

    static void Probe(void* user, const std::int16_t* frames, int count, std::int64_t first, double askedAt) {
        auto& heard = *static_cast<Heard*>(user);
        const std::lock_guard<std::mutex> hold(heard.lock);
        heard.buffers.emplace_back(first, askedAt);
        for (int i = 0; i < count; ++i) {
            const bool sound = frames[i * SdlAudio::kChannels] != 0;
            if (sound && !heard.sounding) {
                heard.onsets.push_back(first + i);
            }
            heard.sounding = sound;
        }
    }
    std::size_t Onsets() {
        const std::lock_guard<std::mutex> hold(lock);
        return onsets.size();
    }
};

template <typename Condition>
bool Within(double seconds, Condition done) {
    for (int i = 0; i < static_cast<int>(seconds * 200) && !done(); ++i) {
        SDL_Delay(5);
    }
    return done();
}

// The device closes after its silence, never while a note sounds, and the next
// note opens it again: that note, and every one before, starts on the stream
// sample the audio log gives it, one look-ahead after the stream goes on.
TEST(SdlAudioPause, ClosesWhenSilentAndTheNextNoteStartsOnItsSample) {
    const auto dir = BlipFolder();
    const auto logPath =
        std::filesystem::temp_directory_path() / ("cantrelo-audio-pause-" + std::to_string(getpid()) + ".txt");
    UseDummyDriver();
    Log::Clear();
    Heard heard;
    std::vector<double> resumedAt;
    {
        SdlAudio audio(dir);
        audio.SetLog(std::make_unique<AudioLog>(logPath.string()));
        audio.SetProbe(&Heard::Probe, &heard);
        audio.SetPauseAfter(0.05);
        for (int note = 0; note < 3; ++note) {
            ASSERT_TRUE(Within(3, [&] { return audio.Paused(); })) << "note " << note;
            EXPECT_EQ(audio.Pauses(), note + 1);
            EXPECT_TRUE(audio.IsOpen());
            // A while closed: a stream clock that ran on through the pause would place the note that much later.
            SDL_Delay(300);
            resumedAt.push_back(AppClock::Seconds());
            audio.Play(1, "blip", resumedAt.back());
            EXPECT_FALSE(audio.Paused());
            ASSERT_TRUE(Within(3, [&] { return heard.Onsets() == static_cast<std::size_t>(note + 1); }));
        }
        // A note longer than the silence allowed keeps the device open while it sounds.
        audio.Play(2, "long", AppClock::Seconds());
        SDL_Delay(200);
        EXPECT_FALSE(audio.Paused());
        EXPECT_EQ(audio.Pauses(), 3);
        audio.Stop(2);
        EXPECT_TRUE(Within(3, [&] { return audio.Paused(); }));
        audio.SetLog(nullptr);
    }
    std::vector<std::int64_t> logged;
    std::ifstream in(logPath);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string at;
        std::string what;
        std::string clip;
        std::int64_t sample = 0;
        fields >> at >> what >> clip >> sample;
        if (what == "play" && clip == "blip") {
            logged.push_back(sample);
        }
    }
    const std::lock_guard<std::mutex> hold(heard.lock);
    ASSERT_EQ(logged.size(), 3U);
    EXPECT_EQ(std::vector<std::int64_t>(heard.onsets.begin(), heard.onsets.begin() + 3), logged);
    // Each stream opened for a note has the note within the look-ahead and a buffer
    // of its start (and 50 ms more for a machine that keeps the test waiting).
    const auto limit =
        static_cast<std::int64_t>((SdlAudio::kLookAhead + 0.05) * SdlAudio::kRate) + SdlAudio::kDefaultChunk;
    for (std::size_t n = 0; n < resumedAt.size(); ++n) {
        const auto first = std::find_if(heard.buffers.begin(), heard.buffers.end(),
                                        [&](const auto& b) { return b.second >= resumedAt[n]; });
        ASSERT_NE(first, heard.buffers.end());
        EXPECT_GE(logged[n], first->first) << "note " << n;
        EXPECT_LE(logged[n] - first->first, limit) << "note " << n;
    }
    EXPECT_TRUE(Log::Errors().empty());
    std::filesystem::remove(logPath);
    std::filesystem::remove_all(dir);
}

// A press opens a device closed for silence before the note of its release: the
// note finds it open and starts on its logged sample.
TEST(SdlAudioPause, APressOpensTheDeviceBeforeTheNote) {
    const auto dir = BlipFolder();
    const auto logPath =
        std::filesystem::temp_directory_path() / ("cantrelo-audio-wake-" + std::to_string(getpid()) + ".txt");
    UseDummyDriver();
    Heard heard;
    std::int64_t logged = -1;
    {
        SdlAudio audio(dir);
        audio.SetLog(std::make_unique<AudioLog>(logPath.string()));
        audio.SetProbe(&Heard::Probe, &heard);
        audio.Wake();  // open already: nothing changes
        EXPECT_EQ(audio.Pauses(), 0);
        audio.SetPauseAfter(0.2);
        ASSERT_TRUE(Within(3, [&] { return audio.Paused(); }));
        audio.Wake();
        EXPECT_FALSE(audio.Paused());
        SDL_Delay(20);
        audio.Play(1, "blip", AppClock::Seconds());
        EXPECT_EQ(audio.Pauses(), 1);
        ASSERT_TRUE(Within(3, [&] { return heard.Onsets() == 1; }));
        audio.SetLog(nullptr);
    }
    std::ifstream in(logPath);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string at;
        std::string what;
        std::string clip;
        fields >> at >> what >> clip >> logged;
    }
    const std::lock_guard<std::mutex> hold(heard.lock);
    ASSERT_EQ(heard.onsets.size(), 1U);
    EXPECT_EQ(heard.onsets[0], logged);
    std::filesystem::remove(logPath);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace plat::sdl
