// Notes of every instrument played through SdlAudio into SDL's disk driver: the
// recording holds each one at its pitch, where the audio log says it starts.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/AppClock.h"
#include "platform/sdl/SdlAudio.h"
#include "support/NotePitch.h"

namespace plat::sdl {
namespace {

// The sample is the note's starting frame in the recorded stream, taken from the audio log. It
// stays -1 if the log has no matching play event, which the final loop reports.
struct Played {
    std::string instrument;
    int midi;
    std::int64_t sample = -1;
};

// Each frame is four bytes, a 16-bit left sample and then a right one, low byte first. Bytes 00 40
// make 0x4000, or 16384, which scales to 0.5. An incomplete frame at the end is dropped by the
// division.
std::vector<float> LeftChannel(const std::filesystem::path& raw) {
    std::ifstream in(raw, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> left(bytes.size() / 4);
    for (std::size_t f = 0; f < left.size(); ++f) {
        // Plain char may be signed, and a negative low byte would set all the upper bits in the OR
        // below, so both bytes become unsigned first.
        const auto lo = static_cast<std::uint8_t>(bytes[4 * f]);
        const auto hi = static_cast<std::uint8_t>(bytes[4 * f + 1]);
        left[f] = static_cast<float>(static_cast<std::int16_t>(lo | (hi << 8))) / 32768.0F;
    }
    return left;
}

TEST(DiskRecording, EachInstrumentsNoteSoundsAtItsPitch) {
    // The process id keeps runs at the same time from writing to each other's recording.
    const auto dir = std::filesystem::temp_directory_path() / ("cantrelo-disk-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto raw = dir / "notes.raw";
    const auto log = dir / "audio.log";
    // Both variables must be set before SdlAudio opens the device, because SDL reads them at that
    // point. The final 1 replaces any driver already chosen.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    // One note per instrument, spread over the range the exams use.
    std::vector<Played> played = {{"piano", 36},    {"epiano", 43}, {"guitar", 50}, {"strings", 57}, {"flute", 64},
                                  {"clarinet", 71}, {"horn", 78},   {"choir", 85},  {"organ", 92}};
    {
        // The disk driver writes little-endian 16-bit frames: the recording is the stream.
        SdlAudio audio(CANTRELO_NOTES_DIR, 441);
        ASSERT_TRUE(audio.IsOpen()) << SDL_GetError();
        // The device must not close for silence, so that the whole run is one unbroken stream.
        audio.SetPauseAfter(std::numeric_limits<double>::infinity());
        audio.SetLog(std::make_unique<AudioLog>(log.string()));
        for (std::size_t i = 0; i < played.size(); ++i) {
            audio.Play(static_cast<int>(i), std::to_string(played[i].midi), AppClock::Seconds(), played[i].instrument);
            // The disk driver keeps pace with the clock: the note rings past the stretch measured.
            std::this_thread::sleep_for(std::chrono::milliseconds(950));
            audio.Stop(static_cast<int>(i));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The log is detached here and the device destroyed at the end of the block, both before
        // the files are read back.
        audio.SetLog(nullptr);
    }
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string time;
        std::string kind;
        int midi = 0;
        std::int64_t sample = 0;
        std::string instrument;
        fields >> time >> kind >> midi >> sample >> instrument;
        for (Played& p : played) {
            // Stop lines carry the same fields as play lines, so the kind must be checked or a
            // stop would overwrite the start.
            if (kind == "play" && p.instrument == instrument && p.midi == midi) {
                p.sample = sample;
            }
        }
    }
    const std::vector<float> left = LeftChannel(raw);
    for (const Played& p : played) {
        ASSERT_GE(p.sample, 0) << p.instrument << ": not in the audio log";
        const auto from = static_cast<std::size_t>(p.sample);
        // Nine tenths of a second are measured, within the 950 ms each note is held. This check
        // also keeps the iterators below inside the recording.
        ASSERT_GT(left.size(), from + testing_support::kNoteRate * 9 / 10) << p.instrument << ": not recorded";
        const std::vector<float> note(
            left.begin() + static_cast<std::ptrdiff_t>(from),
            left.begin() + static_cast<std::ptrdiff_t>(from + testing_support::kNoteRate * 9 / 10));
        const double expected = testing_support::Expected(p.midi);
        // The cut at 1.5 times the expected pitch keeps the fundamental and weakens the harmonics,
        // which begin at twice the pitch: for 220 Hz it lies at 330, below the 440 of the second
        // harmonic.
        const double f0 = testing_support::EstimateF0(testing_support::LowPass(note, 1.5 * expected), expected);
        const double cents = testing_support::Cents(f0, expected);
        // A cent is a hundredth of a semitone, so 3.5 cents allow an error of about 0.2 percent.
        EXPECT_LT(std::fabs(cents), 3.5) << p.instrument << " MIDI " << p.midi << ": " << f0 << " Hz, " << cents
                                         << " cents";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace plat::sdl
