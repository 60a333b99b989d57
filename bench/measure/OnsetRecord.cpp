// Plays a whole exam of N ascending questions (custom panel, then level N) through the
// window and our mixer, for a recording with SDL's disk driver; the audio log
// names the notes in order. Then OnsetCheck reads the recording.
//
//   SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=exam.raw OnsetRecord [--questions 40] [--chunk 441] [--log exam.log]
//
// The disk driver sleeps whole milliseconds per buffer; 441 frames are exactly
// 10 ms, so its stream keeps pace with the clock.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "Rig.h"
#include "platform/AudioLog.h"

int main(int argc, char** argv) {
    int questions = 40;
    int chunk = 441;
    std::string log = "exam.log";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--questions") {
            questions = std::atoi(argv[i + 1]);
        } else if (arg == "--chunk") {
            chunk = std::atoi(argv[i + 1]);
        } else if (arg == "--log") {
            log = argv[i + 1];
        }
    }
    const auto data = std::filesystem::temp_directory_path() / "cantrelo-bench-onsets";
    std::filesystem::remove_all(data);
    bench::Rig rig(data, chunk);
    rig.Audio().SetLog(std::make_unique<plat::AudioLog>(log));
    // The disk driver starts its file afresh at every opening: one stream for the whole recording.
    rig.Audio().SetPauseAfter(std::numeric_limits<double>::infinity());
    const auto body = [&]() -> plat::Routine {
        co_await plat::WaitSeconds{0.5};
        for (const bench::Step& step : bench::kTwoIntervalsSaved) {
            bench::Click(step.name);
            co_await plat::WaitSeconds{step.wait};
        }
        bench::ClickLevel(questions);
        co_await plat::WaitSeconds{0.5};
        bench::Click("Button-Escuchar");
        // Two notes 1 s apart, 2 s after each question, and the last note's ring.
        co_await plat::WaitSeconds{3.0 * questions + 3.0};
        plat::Svc().Quit();
    };
    if (rig.Run(body) != 0) {
        return 1;
    }
    std::printf("late note starts: %lld (worst %lld samples)\n", static_cast<long long>(rig.Audio().LateStarts()),
                static_cast<long long>(rig.Audio().WorstLateness()));
    return 0;
}
