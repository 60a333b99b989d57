// Start-up: the whole tree authored, catalogues, record and language loaded, the
// first frame run (every panel's start hook). Also one save of the record.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/sdl/SdlAudio.h"
#include "scene/Scene.h"

namespace {

// Every call yields the same directory, and creating one that exists is no error, so a save file
// carries over between starts and benchmarks.
std::filesystem::path BenchDir() {
    auto dir = std::filesystem::temp_directory_path() / "cantrelo-bench-startup";
    std::filesystem::create_directories(dir);
    return dir;
}

// Resets the static state first, so that a start does not inherit the previous one's. The App is
// destroyed on return, so its teardown is timed too.
void StartOnce(plat::HeadlessServices& services) {
    AAValores::Reset();
    plat::App app(scene::BuildScene());
    app.Load();
    app.Frame(0);
    benchmark::DoNotOptimize(AAValores::miIntervalosEntrenamiento.get());
    (void)services;
}

void BM_StartUpWithSaveFile(benchmark::State& state) {
    plat::Log::SetQuiet(true);
    plat::HeadlessServices services(std::filesystem::path(CANTRELO_ASSETS_DIR) / "text", BenchDir());
    plat::InstallServices(&services);
    StartOnce(services);  // leaves a save file behind
    for (auto _ : state) {
        StartOnce(services);
    }
    // services is a local, so it is uninstalled before it goes out of scope.
    plat::InstallServices(nullptr);
}
BENCHMARK(BM_StartUpWithSaveFile)->Unit(benchmark::kMillisecond);

void BM_StartUpFirstRun(benchmark::State& state) {
    plat::Log::SetQuiet(true);
    plat::HeadlessServices services(std::filesystem::path(CANTRELO_ASSETS_DIR) / "text", BenchDir());
    plat::InstallServices(&services);
    for (auto _ : state) {
        state.PauseTiming();
        // Each start may leave a save file, so it is removed before every iteration, with the
        // timer paused. Removing a file that is not there is no error.
        std::filesystem::remove(BenchDir() / "cantrelo.bin");
        state.ResumeTiming();
        StartOnce(services);
    }
    plat::InstallServices(nullptr);
}
BENCHMARK(BM_StartUpFirstRun)->Unit(benchmark::kMillisecond);

// One start outside the loop fills AAValores; its App is gone by the time the loop runs, so the
// saves work on what AAValores still holds.
void BM_SaveRecord(benchmark::State& state) {
    plat::Log::SetQuiet(true);
    plat::HeadlessServices services(std::filesystem::path(CANTRELO_ASSETS_DIR) / "text", BenchDir());
    plat::InstallServices(&services);
    StartOnce(services);
    for (auto _ : state) {
        AAValores::miHerramienta->SalvarEntrenamiento();
    }
    plat::InstallServices(nullptr);
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// After its first frame the window loads every note sample, on a thread of its own.
void BM_PreloadNoteSamples(benchmark::State& state) {
    plat::Log::SetQuiet(true);
    // The final 0 keeps a driver already chosen in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        // A new object per iteration, so no samples carry over from the last one; opening and
        // closing it count in the time.
        plat::sdl::SdlAudio audio(CANTRELO_NOTES_DIR);
        audio.PreloadAll();
        benchmark::DoNotOptimize(audio.LoadedClips());
    }
}
BENCHMARK(BM_PreloadNoteSamples)->Unit(benchmark::kMillisecond);

}  // namespace
