// Tap to sound: from a tap on the listen button, pushed as an SDL event while the
// loop sleeps (as the window system delivers it), to the first non-zero sample
// our mixer hands the sound device for it: the time the device asked for that
// buffer plus the sample's place in it. Two intervals are saved once on the
// custom panel, which leaves the levels panel shown; each round then hides the
// exam panels, shows the levels panel again, chooses level 2, waits for silence
// and taps Listen. The time a sample is heard is taken at the device's pace: the
// last buffer asked for before the tap, plus the stream samples from its start
// to the note's first one at 44100 Hz; how early the driver asks for buffers
// (the dummy one runs ahead) does not count.
// With --after-pause the device closes after 0.3 s of silence and every tap
// comes once it has: the tap opens it again, and the sample is heard at the pace
// of the new stream (its first buffer asked for after the tap, plus the samples
// from that buffer's start).
//
// With --press-ms N the press comes N ms before the release (a finger's tap),
// and the tap is timed at its release, when the button acts.
//
//   TapToSound [--rounds N] [--chunk FRAMES] [--after-pause 1] [--press-ms N]   (SDL_AUDIODRIVER=dummy or disk)

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Rig.h"
#include "platform/sdl/AppClock.h"
#include "platform/sdl/ThreadPriority.h"

namespace {

using plat::sdl::AppClock;

struct Listener {
    std::atomic<bool> sounding{false};
    std::atomic<std::int64_t> onsetSample{-1};
    std::atomic<double> worstMix{0};
    std::mutex lastBuffer;
    double lastAskedAt = 0;
    std::int64_t lastFirst = 0;
    // The first buffer asked for after the tap (the pace of a stream opened by it).
    double tapAt = std::numeric_limits<double>::infinity();
    double nextAskedAt = -1;
    std::int64_t nextFirst = 0;
};
Listener listener;

void Probe(void* /*user*/, const std::int16_t* frames, int count, std::int64_t first, double askedAt) {
    int firstSound = -1;
    for (int i = 0; i < count * plat::sdl::SdlAudio::kChannels; ++i) {
        if (frames[i] != 0) {
            firstSound = i / plat::sdl::SdlAudio::kChannels;
            break;
        }
    }
    if (firstSound >= 0 && !listener.sounding.load()) {
        listener.onsetSample.store(first + firstSound);
    }
    {
        const std::lock_guard<std::mutex> lock(listener.lastBuffer);
        listener.lastAskedAt = askedAt;
        listener.lastFirst = first;
        if (askedAt >= listener.tapAt && listener.nextAskedAt < 0) {
            listener.nextAskedAt = askedAt;
            listener.nextFirst = first;
        }
    }
    listener.sounding.store(firstSound >= 0);
    listener.worstMix.store(std::max(listener.worstMix.load(), AppClock::Seconds() - askedAt));
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(
        std::min<double>(static_cast<double>(v.size()) - 1, std::ceil(p * static_cast<double>(v.size())) - 1));
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 30;
    int chunk = plat::sdl::SdlAudio::kDefaultChunk;
    bool afterPause = false;
    int pressMs = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--rounds") {
            rounds = std::atoi(argv[i + 1]);
        } else if (arg == "--chunk") {
            chunk = std::atoi(argv[i + 1]);
        } else if (arg == "--press-ms") {
            pressMs = std::atoi(argv[i + 1]);
        } else if (arg == "--after-pause") {
            afterPause = std::atoi(argv[i + 1]) != 0;
        }
    }
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto data = std::filesystem::temp_directory_path() / "cantrelo-bench-tap";
    std::filesystem::remove_all(data);
    bench::Rig rig(data, chunk);
    std::vector<double> latencies;
    std::vector<std::thread> taps;
    std::atomic<double> tappedAt{-1};
    double paceAt = 0;
    std::int64_t paceFrom = 0;
    std::mt19937 rng(7);
    const auto body = [&]() -> plat::Routine {
        co_await plat::WaitSeconds{0.5};
        // Saved once: every round then starts from the levels panel.
        for (const bench::Step& step : bench::kTwoIntervalsSaved) {
            bench::Click(step.name);
            co_await plat::WaitSeconds{step.wait};
        }
        rig.Audio().SetProbe(&Probe, nullptr);
        if (afterPause) {
            rig.Audio().SetPauseAfter(0.3);
        }
        for (int r = 0; r < rounds; ++r) {
            for (const char* panel : {"Panel-Escuchar", "Panel-Entrenar"}) {
                if (plat::UiNode* p = plat::FindActive(panel)) {
                    p->SetActive(false);
                }
            }
            // The levels panel shown again, as the custom panel's save leaves it.
            if (plat::UiNode* levels = rig.App().Root().FindAny("Panel-Niveles")) {
                levels->SetActive(true);
            }
            co_await plat::WaitSeconds{0.1};
            bench::ClickLevel(2);
            co_await plat::WaitSeconds{0.3};
            while (listener.sounding.load() || (afterPause && !rig.Audio().Paused())) {
                co_await plat::WaitSeconds{0.05};
            }
            const auto listen = bench::Where("Button-Escuchar");
            if (!listen) {
                break;
            }
            listener.onsetSample.store(-1);
            tappedAt.store(-1);
            // The tap lands at a random moment of the device's buffer cycle, while the loop sleeps.
            const auto delay = std::chrono::microseconds(20000 + static_cast<int>(rng() % 10000));
            taps.emplace_back([delay, pressMs, at = *listen, &tappedAt, &paceAt, &paceFrom] {
                std::this_thread::sleep_for(delay);
                if (pressMs > 0) {
                    bench::PushButton(at, SDL_MOUSEBUTTONDOWN);
                    std::this_thread::sleep_for(std::chrono::milliseconds(pressMs));
                }
                {
                    const std::lock_guard<std::mutex> lock(listener.lastBuffer);
                    paceAt = listener.lastAskedAt;
                    paceFrom = listener.lastFirst;
                    listener.nextAskedAt = -1;
                    listener.tapAt = AppClock::Seconds();
                    tappedAt.store(listener.tapAt);
                }
                if (pressMs > 0) {
                    bench::PushButton(at, SDL_MOUSEBUTTONUP);
                } else {
                    bench::PushClick(at);
                }
            });
            while (listener.onsetSample.load() < 0 || tappedAt.load() < 0) {
                co_await plat::WaitSeconds{0.05};
            }
            taps.back().join();
            // A tap whose press opened the device is heard at the pace of its open stream.
            if (afterPause && pressMs == 0) {
                const std::lock_guard<std::mutex> lock(listener.lastBuffer);
                paceAt = listener.nextAskedAt;
                paceFrom = listener.nextFirst;
            }
            const double heard =
                paceAt + static_cast<double>(listener.onsetSample.load() - paceFrom) / plat::kSampleRate;
            latencies.push_back((heard - tappedAt.load()) * 1000);
            co_await plat::WaitSeconds{0.2};
        }
        plat::Svc().Quit();
    };
    const int result = rig.Run(body);
    for (auto& t : taps) {
        if (t.joinable()) {
            t.join();
        }
    }
    if (result != 0 || latencies.empty()) {
        std::fprintf(stderr, "TapToSound: no measurement\n");
        return 1;
    }
    std::printf("tap to first sample%s: p50 %.2f ms, p95 %.2f ms, max %.2f ms over %zu taps (buffer %d frames)\n",
                afterPause ? " after a pause" : "", Percentile(latencies, 0.5), Percentile(latencies, 0.95),
                Percentile(latencies, 1.0), latencies.size(), chunk);
    std::printf("audio thread: %s; input thread: %s\n", rig.Audio().ThreadScheduling().c_str(),
                plat::sdl::ThreadPriority::DescribeCalling().c_str());
    std::printf("mixing: worst %.3f ms per buffer of %.2f ms; late note starts: %lld\n",
                listener.worstMix.load() * 1000, chunk * 1000.0 / plat::kSampleRate,
                static_cast<long long>(rig.Audio().LateStarts()));
    return 0;
}
