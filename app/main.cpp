// cantrelo: ear training for musical intervals.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "ExportTarget.h"
#include "core/AAValores.h"
#include "core/ComprobacionInstalacion.h"
#include "core/fichero/Fichero.h"
#include "exam/InstrumentosExamen.h"
#include "history/CsvHistorial.h"
#include "history/RegistroHistorial.h"
#include "platform/App.h"
#include "platform/AudioDevice.h"
#include "platform/AudioLog.h"
#include "platform/DesignFrame.h"
#include "platform/Files.h"
#include "platform/InstanceLock.h"
#include "platform/Log.h"
#include "platform/Microphone.h"
#include "platform/TextScale.h"
#include "platform/atk/AtkBridge.h"
#include "platform/headless/AudioSink.h"
#include "platform/headless/FileMicrophone.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/DesktopScale.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlMicrophone.h"
#include "platform/sdl/SdlServices.h"
#include "platform/sdl/SdlTextMeasure.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowPlacement.h"
#include "scene/Scene.h"
#include "scene/Theme.h"

namespace {

struct Options {
    std::optional<std::filesystem::path> dataDir;
    bool headless = false;
    std::optional<std::string> script;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> audioLog;
    std::optional<std::string> shots;
    // Headless only: the size of the screen the shots are drawn on, and a machine without sound.
    int screenW = static_cast<int>(plat::kReferenceWidth);
    int screenH = static_cast<int>(plat::kReferenceHeight);
    bool noSound = false;
    std::optional<std::string> micFile;  // headless: what the microphone hears
    std::optional<std::string> exportHistory;
    bool help = false;
};

constexpr const char* kUsage =
    "usage: cantrelo [--data-dir DIR] [--headless] [--script FILE|-] [--seed N]\n"
    "                [--audio-log FILE] [--shots DIR] [--screen WxH] [--no-sound]\n"
    "                [--mic-file FILE.wav] [--export-history FILE]\n";

constexpr const char* kOptions =
    "\n"
    "Ear training for musical intervals. With no option it opens the window and keeps\n"
    "the training record in the user's data directory.\n"
    "\n"
    "  --data-dir DIR     keep the training record (cantrelo.bin) in DIR\n"
    "  --headless         no window and no sound device; needs --script\n"
    "  --script FILE|-    run a scripted session (from standard input with -), then\n"
    "                     exit 0 when every step passed, or 1 naming the failed step\n"
    "  --seed N           seed the random generator: the same exams on every run\n"
    "  --audio-log FILE   write one line per note event: <seconds> play|stop <midi>\n"
    "  --shots DIR        where the script's shot steps write their PNG files\n"
    "  --screen WxH       headless: draw the shots on a screen of W x H pixels, as a\n"
    "                     window of that size shows the app (default 1080x1920)\n"
    "  --no-sound         headless: run as on a machine without a sound device\n"
    "  --mic-file FILE    headless: the microphone hears this WAV file from when it opens\n"
    "  --export-history FILE  write the exam history as CSV (one row per question), then exit\n"
    "  --help             print this and exit\n";

// "WxH" with both sides from 1 to 8192.
bool ParseSize(const std::string& text, int& w, int& h) {
    constexpr unsigned long kMax = 8192;
    char* end = nullptr;
    const unsigned long width = std::strtoul(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != 'x') {
        return false;
    }
    const char* rest = end + 1;
    const unsigned long height = std::strtoul(rest, &end, 10);
    if (end == rest || *end != '\0' || width == 0 || height == 0 || width > kMax || height > kMax) {
        return false;
    }
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An empty value or the next option in its place is a slip, never a file name.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc || argv[i + 1][0] == '\0' || std::string(argv[i + 1]).starts_with("--")) {
                std::cerr << arg << " needs a value\n";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            return o;
        }
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--no-sound") {
            o.noSound = true;
        } else if (arg == "--screen") {
            const auto v = value();
            if (!v || !ParseSize(*v, o.screenW, o.screenH)) {
                std::cerr << "--screen takes a size such as 1366x768\n";
                return std::nullopt;
            }
        } else if (arg == "--data-dir" || arg == "--script" || arg == "--seed" || arg == "--audio-log" ||
                   arg == "--shots" || arg == "--export-history" || arg == "--mic-file") {
            const auto v = value();
            if (!v) {
                return std::nullopt;
            }
            if (arg == "--data-dir") {
                o.dataDir = *v;
            } else if (arg == "--script") {
                o.script = *v;
            } else if (arg == "--audio-log") {
                o.audioLog = *v;
            } else if (arg == "--shots") {
                o.shots = *v;
            } else if (arg == "--export-history") {
                o.exportHistory = *v;
            } else if (arg == "--mic-file") {
                o.micFile = *v;
            } else {
                char* end = nullptr;
                const unsigned long seed = std::strtoul(v->c_str(), &end, 10);
                if (end == v->c_str() || *end != '\0') {
                    std::cerr << "--seed takes a whole number\n";
                    return std::nullopt;
                }
                o.seed = static_cast<std::uint32_t>(seed);
            }
        } else {
            std::cerr << "unknown option " << arg << '\n';
            return std::nullopt;
        }
    }
    if (o.headless && !o.script) {
        std::cerr << "--headless needs --script\n";
        return std::nullopt;
    }
    return o;
}

// Installed by `cmake --install`, <prefix>/bin/cantrelo finds its files in
// <prefix>/share/cantrelo; run from the build tree, in the sources and the build.
std::optional<std::filesystem::path> InstalledShare() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return std::nullopt;
    }
    std::filesystem::path share = exe.parent_path().parent_path() / "share" / "cantrelo";
    if (!std::filesystem::is_directory(share / "text", ec)) {
        return std::nullopt;
    }
    return share;
}
// Looked up once: it reads /proc/self/exe.
const std::optional<std::filesystem::path>& Share() {
    static const std::optional<std::filesystem::path> share = InstalledShare();
    return share;
}
std::filesystem::path AssetsDir() {
    return Share().value_or(CANTRELO_ASSETS_DIR);
}
std::filesystem::path TextDir() {
    return AssetsDir() / "text";
}
std::filesystem::path ImagesDir() {
    const std::optional<std::filesystem::path>& share = Share();
    return share ? *share / "images" : std::filesystem::path(CANTRELO_IMAGES_DIR);
}
// Installed, the window's icon is the theme's copy: share/cantrelo holds no second one.
std::filesystem::path IconFile() {
    const std::optional<std::filesystem::path>& share = Share();
    return share ? share->parent_path() / "icons" / "hicolor" / "scalable" / "apps" / "cantrelo.svg"
                 : std::filesystem::path(CANTRELO_ASSETS_DIR) / "desktop" / "cantrelo.svg";
}
std::filesystem::path NotesDir() {
    const std::optional<std::filesystem::path>& share = Share();
    return share ? *share / "notes" : std::filesystem::path(CANTRELO_NOTES_DIR);
}

// The audio log the command line names, opened before the run starts; null when
// none is asked for. Throws FileError when it cannot be written.
std::unique_ptr<plat::AudioLog> AudioLogFor(const Options& o) {
    return o.audioLog ? std::make_unique<plat::AudioLog>(*o.audioLog) : nullptr;
}

// The shipped catalogues and languages, checked before anything is written: a broken
// installation is told as such (file, line, element) and the run ends with status 1,
// so it never touches the user's record.
bool InstallationIsSound(plat::Services& services) {
    const auto fallo = ComprobacionInstalacion::Comprobar(scene::IdiomasOfrecidos());
    if (!fallo) {
        return true;
    }
    const std::filesystem::path file = TextDir() / (fallo->recurso + ".xml");
    services.ShowAlert("cantrelo cannot start",
                       "cantrelo is not installed correctly: a file it comes with is damaged or missing.\n" +
                           file.string() + ": " + fallo->detalle +
                           "\nPlease install cantrelo again. Your progress has not been touched.");
    return false;
}

// One instance per data directory, claimed before anything is written there. A second
// start (a double click) is told so and ends; the one running keeps its files to itself.
// Null when another instance holds the directory.
std::unique_ptr<plat::InstanceLock> ClaimDataDirectory(plat::Services& services) {
    std::filesystem::path dir;
    try {
        dir = services.DataDirectory();
    } catch (const std::exception& e) {
        // No directory: the start-up works on a record in memory and says so.
        plat::Log::Error(e.what());
        return std::make_unique<plat::InstanceLock>(std::filesystem::path());
    }
    auto lock = std::make_unique<plat::InstanceLock>(dir / "cantrelo.lock");
    if (lock->Status() == plat::InstanceLock::State::HeldByOther) {
        services.ShowAlert("cantrelo", "cantrelo is already running with the data folder " + dir.string() +
                                           ".\nUse the window that is open; this one closes now.");
        return nullptr;
    }
    if (lock->Status() == plat::InstanceLock::State::Held) {
        // Left by a run that was killed while saving; no one else writes here now.
        plat::Files::RemoveStrayTemporaries(Fichero::RutaFicheroPersistencia());
        plat::Files::RemoveStrayTemporaries(dir / "idioma.xml");
    }
    return lock;
}

// Installs a backend's services and audio device for the run, with the seed the
// command line asks for, and uninstalls them on every way out. Start() is the
// start-up both backends share: the installation checked, the data directory claimed.
class Backend {
public:
    Backend(const Options& o, plat::Services& services, plat::AudioDevice& audio) : services_(services) {
        plat::InstallServices(&services);
        if (o.seed) {
            services.Rng().Seed(*o.seed);
            InstrumentosExamen::Sembrar(*o.seed);
        }
        plat::InstallAudio(&audio);
    }
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    ~Backend() {
        lock_.reset();
        plat::InstallMicrophone(nullptr);
        plat::InstallAudio(nullptr);
        plat::InstallServices(nullptr);
    }
    // The microphone is optional: without one the singing exercise says why it cannot run.
    void Listen(plat::Microphone& microphone) { plat::InstallMicrophone(&microphone); }
    // False when the run must end (status 1): a broken installation, or another instance.
    bool Start() {
        if (!InstallationIsSound(services_)) {
            return false;
        }
        lock_ = ClaimDataDirectory(services_);
        return lock_ != nullptr;
    }

private:
    plat::Services& services_;
    std::unique_ptr<plat::InstanceLock> lock_;
};

// The folder of the shots, made when missing; false (told) when it cannot be.
bool MakeShotsFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        std::cerr << "--shots: cannot use " << dir.string() << " as the folder for the shots"
                  << (ec ? ": " + ec.message() : std::string(": it is not a folder")) << '\n';
        return false;
    }
    return true;
}

int RunHeadless(const Options& o, std::unique_ptr<plat::AudioLog> log) {
    const std::filesystem::path dataDir =
        o.dataDir ? *o.dataDir : std::filesystem::temp_directory_path() / "cantrelo-headless";
    plat::HeadlessServices services(TextDir(), dataDir);
    if (o.shots) {
        if (!MakeShotsFolder(*o.shots)) {
            return 2;
        }
        services.SetShotsDirectory(*o.shots);
    }
    // Laid out as a window of the screen's size would be: portrait or landscape.
    plat::DesignFrame::Set(plat::DesignFrame::For(o.screenW, o.screenH));
    plat::sdl::OffscreenRenderer renderer(o.screenW, o.screenH, ImagesDir());
    // Columns give their labels the height the chosen text size takes.
    plat::sdl::SdlTextMeasure::Install(plat::sdl::Letterbox::Fit(o.screenW, o.screenH).Scale());
    renderer.Drawer().SetBackground(Theme::kBackground, Theme::kBars);
    services.SetRenderer(&renderer);
    plat::AudioSink audio;
    audio.SetOutput(!o.noSound);
    audio.SetLog(std::move(log));
    Backend backend(o, services, audio);
    std::optional<plat::FileMicrophone> microphone;
    if (o.micFile) {
        try {
            microphone.emplace(*o.micFile);
        } catch (const std::exception& e) {
            std::cerr << "cannot use --mic-file: " << e.what() << '\n';
            return 2;
        }
        backend.Listen(*microphone);
    }
    if (!backend.Start()) {
        return 1;
    }

    std::stringstream script;
    if (*o.script == "-") {
        script << std::cin.rdbuf();
    } else {
        std::ifstream in(*o.script);
        if (!in) {
            std::cerr << "cannot read script " << *o.script << '\n';
            return 2;
        }
        script << in.rdbuf();
    }

    AAValores::Reset();
    plat::App app(scene::BuildScene());
    app.Load();
    plat::ScriptRunner runner(app, services, std::cout);
    return runner.Run(script, std::cerr);
}

// Where the window's place is kept: next to the record, never in it. Empty (not
// kept) when there is no data directory, as the record is then kept in memory.
std::filesystem::path PlacementFile(plat::Services& services) {
    try {
        return services.DataDirectory() / plat::sdl::WindowPlacement::kFileName;
    } catch (const std::exception&) {
        return {};
    }
}

int RunWindowed(const Options& o, std::unique_ptr<plat::AudioLog> log) {
    plat::sdl::SdlServices services(TextDir(), o.dataDir);
    // The sound device and the samples come after the first frame, on a thread of
    // their own: a missing device or a cold disk never holds up the window.
    plat::sdl::SdlAudio audio(NotesDir(), plat::sdl::SdlAudio::kDefaultChunk, plat::sdl::SdlAudio::Opening::Later);
    audio.SetLog(std::move(log));
    Backend backend(o, services, audio);
    plat::sdl::SdlMicrophone microphone;
    backend.Listen(microphone);
    if (!backend.Start()) {
        return 1;
    }

    AAValores::Reset();
    plat::TextScale::SetDesktop(plat::sdl::DesktopScale::Detect());
    // Measured at the window's scale from its first drawn frame on.
    plat::sdl::SdlTextMeasure::Install(1);
    // In the window the history reads and writes on a thread of its own.
    historial::RegistroHistorial::EnSegundoPlano(true);
    plat::App app(scene::BuildScene());
    app.Load();
    plat::sdl::WindowOptions window;
    window.imagesDir = ImagesDir();
    window.iconFile = IconFile();
    window.placementFile = PlacementFile(services);
    window.background = Theme::kBackground;
    window.bars = Theme::kBars;
    window.afterFirstFrame = [&audio] { audio.OpenInBackground(); };
    // Screen readers find the app on the session's accessibility bus.
    std::optional<plat::atk::AtkBridge> accessibility;
    if (plat::atk::AtkBridge::SessionBusAvailable()) {
        accessibility.emplace(app, "cantrelo");
        window.pump = [&accessibility] { return accessibility->Pump(); };
    }
    return plat::sdl::RunWindow(app, services, window);
}

// The history of the data directory as CSV: no window, no scene. Nothing is made
// in the data directory, and the file is written only once the whole text is read.
int ExportHistory(const Options& o) {
    try {
        // The user's data directory is made where the app would make it; one given is left as it is.
        const std::filesystem::path dir =
            o.dataDir ? *o.dataDir : plat::sdl::SdlServices(TextDir(), std::nullopt).DataDirectory();
        std::ostringstream csv;
        if (!historial::CsvHistorial::Exportar(dir, csv)) {
            std::cerr << "no exam history in " << dir.string() << ": nothing exported\n";
            return 1;
        }
        ExportTarget::Write(*o.exportHistory, csv.str());
    } catch (const std::exception& e) {
        std::cerr << "cannot export the exam history: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    if (options->help) {
        std::cout << kUsage << kOptions;
        return 0;
    }
    if (options->exportHistory) {
        return ExportHistory(*options);
    }
    // A log the user named that cannot be written is a bad option, told before anything starts.
    std::unique_ptr<plat::AudioLog> log;
    try {
        log = AudioLogFor(*options);
    } catch (const std::exception& e) {
        std::cerr << "--audio-log: " << e.what() << '\n';
        return 2;
    }
    if (options->headless) {
        return RunHeadless(*options, std::move(log));
    }
    return RunWindowed(*options, std::move(log));
}
