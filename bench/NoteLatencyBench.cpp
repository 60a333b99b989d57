// Note-start latency: from a tap on a button whose listener plays a note to the
// first sample of that note in the mixer's output buffer.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/App.h"
#include "platform/AudioDevice.h"
#include "platform/UiNode.h"
#include "platform/sdl/SdlAudio.h"

namespace {

using Clock = std::chrono::steady_clock;

// Set by the mixer thread after each buffer it mixed.
std::atomic<Clock::rep> soundAt{0};
// Starts true so that the very first sounding buffer already counts as an onset.
std::atomic<bool> lastBufferSilent{true};

// Stamps only the change from a silent buffer to a sounding one, so the later buffers of a held
// note leave soundAt alone.
void PostMix(void* /*udata*/, Uint8* stream, int len) {
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    bool silent = true;
    // len counts bytes and a sample takes two: 1024 bytes hold 512 samples.
    for (int i = 0; i < len / 2; ++i) {
        if (samples[i] != 0) {
            silent = false;
            break;
        }
    }
    // Reads the previous buffer's flag, so it has to come before the store below.
    if (!silent && lastBufferSilent.load()) {
        soundAt.store(Clock::now().time_since_epoch().count());
    }
    lastBufferSilent.store(silent);
}

// Arg: frames per mixer buffer. Runs on the driver in SDL_AUDIODRIVER (dummy when unset).
void BM_NoteStartLatency(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    plat::sdl::SdlAudio audio(CANTRELO_NOTES_DIR, static_cast<int>(state.range(0)));
    if (!audio.IsOpen()) {
        state.SkipWithError("no sound device");
        return;
    }
    audio.PreloadAll();
    plat::InstallAudio(&audio);
    Mix_SetPostMix(PostMix, nullptr);

    plat::App app(std::make_unique<plat::UiNode>("Root"));
    plat::UiNode& button = app.Root().AddChild("Button-Escuchar");
    button.rect = plat::RectTransform::At(0.5F, 0.5F, 400, 200);
    button.Add<plat::Image>();
    plat::AudioPlayer& player = button.Add<plat::AudioPlayer>();
    player.clip = "69";
    button.Add<plat::Button>().onClick.Add([&player] { player.Play(); });
    // The button's rectangle is read next, and the taps are aimed at its centre.
    app.LayoutNow();
    const plat::Vec2 centre = button.WorldRect().Center();

    double now = 0;
    for (auto _ : state) {
        player.Stop();
        // Without a silent buffer between notes PostMix would see no onset, and the wait for
        // soundAt below would never end.
        while (!lastBufferSilent.load()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Zero stands for no onset yet; cleared before the tap so that an earlier note's stamp
        // cannot end the wait.
        soundAt.store(0);
        const Clock::time_point tap = Clock::now();
        app.Events().Queue({plat::PointerEvent::Kind::Down, centre, 0});
        app.Events().Queue({plat::PointerEvent::Kind::Up, centre, 0});
        // One frame handles both press and release; its clock advances by a nominal 1/60 s, apart
        // from the measured time.
        app.Frame(now += 1.0 / 60);
        while (soundAt.load() == 0) {
            std::this_thread::yield();
        }
        const auto sounded = Clock::time_point(Clock::duration(soundAt.load()));
        // Only tap to onset is reported, which leaves out the wait for silence.
        state.SetIterationTime(std::chrono::duration<double>(sounded - tap).count());
    }
    // Hook and installed pointer are cleared while audio, a local, still exists.
    Mix_SetPostMix(nullptr, nullptr);
    plat::InstallAudio(nullptr);
    state.counters["buffer_ms"] = 1000.0 * static_cast<double>(state.range(0)) / plat::sdl::SdlAudio::kRate;
}
BENCHMARK(BM_NoteStartLatency)
    ->Arg(128)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

}  // namespace
