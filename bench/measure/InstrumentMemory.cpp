// Plays a whole exam of N questions (two intervals, level N) through the window
// and our mixer in one instrument, or a different one each question, then prints
// the samples in memory and the peak resident memory of the process; then the
// time a switch of instrument takes before its next note can sound (the two
// samples of a question decoded, for each instrument from cold).
//
//   SDL_AUDIODRIVER=dummy InstrumentMemory [--instrument piano|...|random] [--questions 40]
//                                          [--width 540] [--height 960]

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "Rig.h"
#include "core/fichero/Ajustes.h"
#include "exam/InstrumentosExamen.h"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A fresh bank per instrument: the cold case, as after a switch to one never heard.
void SwitchTimes() {
    double worst = 0;
    for (const char* id : Ajustes::kInstrumentos) {
        plat::sdl::SampleBank bank(CANTRELO_NOTES_DIR);
        const auto start = std::chrono::steady_clock::now();
        Ajustes::CambiarInstrumento(id);
        for (const char* clip : {"48", "55"}) {
            bank.Get(plat::CurrentInstrument(), clip, [](const plat::sdl::SampleBank::Clip*) { return false; });
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, ms);
        std::printf("switch to %-8s and decode a question's two notes: %.1f ms\n", id, ms);
    }
    std::printf("worst switch: %.1f ms\n", worst);
}

}  // namespace

int main(int argc, char** argv) {
    int questions = 40;
    std::string instrument = "piano";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--questions") {
            questions = std::atoi(argv[i + 1]);
        } else if (arg == "--instrument") {
            instrument = argv[i + 1];
        } else if (arg == "--width") {
            bench::windowW = std::atoi(argv[i + 1]);
        } else if (arg == "--height") {
            bench::windowH = std::atoi(argv[i + 1]);
        }
    }
    const auto data = std::filesystem::temp_directory_path() / ("cantrelo-bench-instruments-" + instrument);
    std::filesystem::remove_all(data);
    InstrumentosExamen::Sembrar(1);
    bench::Rig rig(data, plat::sdl::SdlAudio::kDefaultChunk);
    std::size_t peakBytes = 0;
    const auto body = [&]() -> plat::Routine {
        Ajustes::CambiarInstrumento(instrument);
        co_await plat::WaitSeconds{0.5};
        for (const bench::Step& step : bench::kTwoIntervalsSaved) {
            bench::Click(step.name);
            co_await plat::WaitSeconds{step.wait};
        }
        bench::ClickLevel(questions);
        co_await plat::WaitSeconds{0.5};
        bench::Click("Button-Escuchar");
        for (int q = 0; q < questions; ++q) {
            co_await plat::WaitSeconds{3.0};
            peakBytes = std::max(peakBytes, rig.Audio().LoadedBytes());
        }
        co_await plat::WaitSeconds{1.0};
        plat::Svc().Quit();
    };
    if (rig.Run(body) != 0) {
        return 1;
    }
    std::printf("%s, %d questions: %zu samples in memory (%.1f MB, at most %.1f MB), peak resident %.1f MB\n",
                instrument.c_str(), questions, rig.Audio().LoadedClips(),
                static_cast<double>(rig.Audio().LoadedBytes()) / 1048576.0, static_cast<double>(peakBytes) / 1048576.0,
                PeakMegabytes());
    SwitchTimes();
    return 0;
}
