// Tap to frame: runs the taps and back keys of scripts in the tests/e2e format
// (other steps are skipped; "wait S" waits) through the real window, each tap
// pushed as SDL events from another thread while the loop sleeps, and times it
// from the push to the end of the first frame presented after the tap was
// handled. Then the peak resident memory and the cost of every frame presented
// (draw and present). A tap waits up to 8 s for its node to be shown (an exam
// plays its questions first) and comes 0.4 s after the step before.
//
//   TapToFrame [--width W] [--height H] [--csv FILE] SCRIPT...   (SDL_AUDIODRIVER=dummy)
//
// Prints per tap "ms  path" and a summary line; --csv writes script,step,path,ms.

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Rig.h"
#include "history/RegistroHistorial.h"
#include "platform/Layout.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/AppClock.h"
#include "platform/sdl/SdlTextMeasure.h"

namespace {

using plat::sdl::AppClock;

struct Step {
    std::string verb;  // tap, key, wait
    std::string arg;
};

std::vector<Step> ReadSteps(const std::string& file) {
    std::vector<Step> steps;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        Step s;
        words >> s.verb >> s.arg;
        if ((s.verb == "tap" || s.verb == "wait") && !s.arg.empty()) {
            steps.push_back(s);
        } else if (s.verb == "key" && s.arg == "back") {
            steps.push_back(s);
        }
    }
    return steps;
}

// Frames presented: when each began and when it was on screen.
struct Frames {
    std::mutex lock;
    std::vector<std::pair<double, double>> all;
    void Add(double began, double presented) {
        const std::lock_guard<std::mutex> hold(lock);
        all.emplace_back(began, presented);
    }
    // The end of the first frame that began after t, if there is one yet.
    double FirstAfter(double t) {
        const std::lock_guard<std::mutex> hold(lock);
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (it->first < t) {
                return it == all.rbegin() ? -1 : std::prev(it)->second;
            }
        }
        return all.empty() ? -1 : all.front().second;
    }
};

void PushBack() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_AC_BACK;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

plat::UiNode* Shown(plat::UiNode& root, const std::string& path) {
    try {
        plat::UiNode& node = plat::ScriptRunner::Resolve(root, path);
        return node.ActiveInHierarchy() ? &node : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

long PeakKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(
        std::min<double>(static_cast<double>(v.size()) - 1, std::ceil(p * static_cast<double>(v.size())) - 1));
    return v[i];
}

struct Row {
    std::string script;
    std::size_t step;
    std::string path;
    double ms;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> scripts;
    std::string csv;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--width" || arg == "--height") && i + 1 < argc) {
            (arg == "--width" ? bench::windowW : bench::windowH) = std::atoi(argv[++i]);
        } else if (arg == "--csv" && i + 1 < argc) {
            csv = argv[++i];
        } else {
            scripts.push_back(arg);
        }
    }
    if (scripts.empty()) {
        std::fprintf(stderr, "usage: TapToFrame [--width W] [--height H] [--csv FILE] SCRIPT...\n");
        return 2;
    }
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto data = std::filesystem::temp_directory_path() / "cantrelo-bench-frame";
    std::filesystem::remove_all(data);
    // As the app's window runs: columns measure their texts, the history works on its own thread.
    plat::sdl::SdlTextMeasure::Install(1);
    historial::RegistroHistorial::EnSegundoPlano(true);
    bench::Rig rig(data, plat::sdl::SdlAudio::kDefaultChunk);
    Frames frames;
    std::vector<Row> rows;
    std::vector<std::string> skipped;
    std::vector<std::thread> taps;
    const auto body = [&]() -> plat::Routine {
        co_await plat::WaitSeconds{0.5};
        for (const std::string& script : scripts) {
            const auto steps = ReadSteps(script);
            for (std::size_t n = 0; n < steps.size(); ++n) {
                const Step& s = steps[n];
                if (s.verb == "wait") {
                    co_await plat::WaitSeconds{std::atof(s.arg.c_str())};
                    continue;
                }
                co_await plat::WaitSeconds{0.4};
                SDL_Point at{};
                if (s.verb == "tap") {
                    plat::UiNode* node = nullptr;
                    for (int tries = 0; tries < 80 && (node = Shown(rig.App().Root(), s.arg)) == nullptr; ++tries) {
                        co_await plat::WaitSeconds{0.1};
                    }
                    if (node == nullptr) {
                        skipped.push_back(script + ":" + s.arg);
                        continue;
                    }
                    rig.App().LayoutNow();
                    plat::Layout::ScrollIntoView(*node);
                    rig.App().LayoutNow();
                    at = bench::WhereNode(*node);
                }
                std::atomic<double> pushedAt{-1};
                taps.emplace_back([&pushedAt, at, key = s.verb == "key"] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    pushedAt.store(AppClock::Seconds());
                    if (key) {
                        PushBack();
                    } else {
                        bench::PushClick(at);
                    }
                });
                double shown = -1;
                while (pushedAt.load() < 0 || (shown = frames.FirstAfter(pushedAt.load())) < 0) {
                    co_await plat::WaitSeconds{0.01};
                }
                taps.back().join();
                rows.push_back(
                    Row{script, n + 1, s.verb == "key" ? "key back" : s.arg, (shown - pushedAt.load()) * 1000});
            }
        }
        co_await plat::WaitSeconds{0.5};
        plat::Svc().Quit();
    };
    const int result = rig.Run(body, [&frames](double began, double presented) { frames.Add(began, presented); });
    for (auto& t : taps) {
        if (t.joinable()) {
            t.join();
        }
    }
    if (result != 0 || rows.empty()) {
        std::fprintf(stderr, "TapToFrame: no measurement\n");
        return 1;
    }
    std::vector<double> ms;
    std::FILE* out = csv.empty() ? nullptr : std::fopen(csv.c_str(), "w");
    if (out != nullptr) {
        std::fprintf(out, "script,step,path,ms\n");
    }
    for (const Row& r : rows) {
        ms.push_back(r.ms);
        std::printf("%7.2f ms  %s  (%s step %zu)\n", r.ms, r.path.c_str(), r.script.c_str(), r.step);
        if (out != nullptr) {
            std::fprintf(out, "%s,%zu,%s,%.2f\n", r.script.c_str(), r.step, r.path.c_str(), r.ms);
        }
    }
    if (out != nullptr) {
        std::fclose(out);
    }
    std::vector<double> cost;
    {
        const std::lock_guard<std::mutex> hold(frames.lock);
        for (const auto& [began, presented] : frames.all) {
            cost.push_back((presented - began) * 1000);
        }
    }
    for (const auto& s : skipped) {
        std::printf("skipped (never shown): %s\n", s.c_str());
    }
    const auto over = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 1000.0 / 60; });
    std::printf("window %dx%d: %zu taps, tap to frame p50 %.2f ms, p95 %.2f ms, max %.2f ms, %lld over 16.7 ms\n",
                bench::windowW, bench::windowH, ms.size(), Percentile(ms, 0.5), Percentile(ms, 0.95),
                Percentile(ms, 1.0), static_cast<long long>(over));
    std::printf("frames: %zu, frame cost p50 %.2f ms, p95 %.2f ms, max %.2f ms; peak memory %.1f MB\n", cost.size(),
                Percentile(cost, 0.5), Percentile(cost, 0.95), Percentile(cost, 1.0),
                static_cast<double>(PeakKb()) / 1024);
    return 0;
}
