// Renders the note samples the app plays: MIDI 36 to 96 from the acoustic grand
// piano (program 0) of a General MIDI SoundFont, one 16-bit mono WAV per note,
// from its attack to where it has faded below the last bit.
//
//   RenderNotes OUT_DIR [SOUNDFONT]

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kFirstNote = 36;
constexpr int kLastNote = 96;
constexpr int kRate = 44100;
constexpr int kVelocity = 96;
constexpr double kHoldSeconds = 2.5;
constexpr double kReleaseSeconds = 1.0;
constexpr double kFadeSeconds = 0.012;
// Loudest sample of the whole set; leaves headroom for notes that overlap in the mixer.
constexpr float kPeak = 0.6F;
// Leading samples quieter than this fraction of the note's peak are silence before the attack.
constexpr float kOnsetFraction = 0.003F;
constexpr int kPreRoll = 16;

constexpr std::array<const char*, 2> kSoundFonts = {"/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                                    "/usr/share/sounds/sf2/default-GM.sf2"};

struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};

// Mono: the app plays every note from the middle, so a second channel would only double the memory.
using Samples = std::vector<float>;

std::string FindSoundFont(int argc, char** argv) {
    if (argc > 2) {
        return argv[2];
    }
    for (const char* path : kSoundFonts) {
        if (std::filesystem::exists(path)) {
            return path;
        }
    }
    return {};
}

Samples Render(fluid_synth_t* synth, int note) {
    const auto hold = static_cast<std::size_t>(kHoldSeconds * kRate);
    const auto release = static_cast<std::size_t>(kReleaseSeconds * kRate);
    Samples out(hold + release);
    std::vector<float> left(hold + release);
    std::vector<float> right(hold + release);
    fluid_synth_noteon(synth, 0, note, kVelocity);
    fluid_synth_write_float(synth, static_cast<int>(hold), left.data(), 0, 1, right.data(), 0, 1);
    fluid_synth_noteoff(synth, 0, note);
    fluid_synth_write_float(synth, static_cast<int>(release), left.data() + hold, 0, 1, right.data() + hold, 0, 1);
    fluid_synth_all_sounds_off(synth, 0);
    for (std::size_t i = 0; i < left.size(); ++i) {
        out[i] = (left[i] + right[i]) / 2;
    }
    return out;
}

float Peak(const Samples& s) {
    float peak = 0;
    for (const float v : s) {
        peak = std::max(peak, std::fabs(v));
    }
    return peak;
}

// Drops the silence before the attack so that a player sounds the moment it starts.
void TrimLead(Samples& s) {
    const float threshold = Peak(s) * kOnsetFraction;
    std::size_t first = 0;
    while (first < s.size() && std::fabs(s[first]) < threshold) {
        ++first;
    }
    const std::size_t start = first > kPreRoll ? first - kPreRoll : 0;
    s.erase(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(start));
}

// Drops the tail once it has faded below what 16 bits can hold after the gain:
// it would only take memory and play silence.
void TrimTail(Samples& s, float gain) {
    const float threshold = 1.0F / 32767.0F / gain;
    std::size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < threshold) {
        --end;
    }
    s.resize(end);
}

// Fades the tail out so that the end of the sample makes no click.
void FadeTail(Samples& s) {
    const std::size_t frames = s.size();
    const auto fade = std::min(frames, static_cast<std::size_t>(kFadeSeconds * kRate));
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        s[frames - 1 - i] *= g;
    }
}

void Put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::vector<char>& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::vector<char> EncodeWav(const Samples& s, float gain) {
    std::vector<char> out;
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    out.reserve(44 + dataBytes);
    for (const char c : std::string_view("RIFF")) {
        out.push_back(c);
    }
    Put32(out, 36 + dataBytes);
    for (const char c : std::string_view("WAVEfmt ")) {
        out.push_back(c);
    }
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    for (const char c : std::string_view("data")) {
        out.push_back(c);
    }
    Put32(out, dataBytes);
    for (const float v : s) {
        const float scaled = std::clamp(v * gain, -1.0F, 1.0F) * 32767.0F;
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(scaled))));
    }
    return out;
}

// Writes a temporary file and renames it, so a stopped build never leaves half a sample.
bool WriteFile(const std::filesystem::path& path, const std::vector<char>& bytes) {
    const std::filesystem::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

std::vector<double> Slice(const Samples& s, std::size_t from, std::size_t count) {
    std::vector<double> m(count);
    for (std::size_t i = 0; i < count && from + i < s.size(); ++i) {
        m[i] = s[from + i];
    }
    return m;
}

// Two passes of a second-order low-pass: a piano's upper partials lie sharp of the
// harmonic series and would pull the measured period short.
void LowPass(std::vector<double>& x, double cutoff) {
    const double w = 2 * std::numbers::pi * cutoff / kRate;
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double a0 = 1 + alpha;
    const double b0 = (1 - std::cos(w)) / 2 / a0;
    const double b1 = (1 - std::cos(w)) / a0;
    const double a1 = -2 * std::cos(w) / a0;
    const double a2 = (1 - alpha) / a0;
    for (int pass = 0; pass < 2; ++pass) {
        double x1 = 0;
        double x2 = 0;
        double y1 = 0;
        double y2 = 0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
}

double Correlation(const std::vector<double>& x, std::size_t n, std::size_t lag) {
    double xy = 0;
    double xx = 0;
    double yy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        xy += x[i] * x[i + lag];
        xx += x[i] * x[i];
        yy += x[i + lag] * x[i + lag];
    }
    return xy / std::sqrt(xx * yy + 1e-30);
}

// The lag of the highest correlation in [lo, hi], refined between samples by a parabola.
double PeakLag(const std::vector<double>& x, std::size_t n, std::size_t lo, std::size_t hi) {
    std::size_t best = lo;
    double bestValue = -2;
    for (std::size_t lag = lo; lag <= hi; ++lag) {
        const double v = Correlation(x, n, lag);
        if (v > bestValue) {
            bestValue = v;
            best = lag;
        }
    }
    const double a = Correlation(x, n, best - 1);
    const double c = Correlation(x, n, best + 1);
    const double denom = a - 2 * bestValue + c;
    return static_cast<double>(best) + (denom < 0 ? 0.5 * (a - c) / denom : 0.0);
}

// How far the note sounds from its equal-tempered pitch, in cents: the period by
// autocorrelation, searched within two semitones and measured over many periods.
double DeviationCents(const Samples& s, int note) {
    const double expected = 440.0 * std::pow(2.0, (note - 69) / 12.0);
    const double period = kRate / expected;
    const std::size_t n = kRate / 4;
    const auto span = static_cast<std::size_t>(period * 40) + 8;
    std::vector<double> x = Slice(s, kRate / 10, n + span);
    LowPass(x, 1.5 * expected);
    const double wide = std::pow(2.0, 2 / 12.0);
    const double first =
        PeakLag(x, n, static_cast<std::size_t>(period / wide), static_cast<std::size_t>(period * wide));
    const double periods = std::max(1.0, std::floor(400 / first));
    const auto guess = static_cast<std::size_t>(std::lround(periods * first));
    const double measured = kRate * periods / PeakLag(x, n, guess - 3, guess + 3);
    return 1200 * std::log2(measured / expected);
}

std::unique_ptr<fluid_synth_t, SynthDeleter> MakeSynth(fluid_settings_t* settings, const std::string& soundFont) {
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    // Only the piano's samples are read from the large SoundFont.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings));
    if (!synth) {
        return nullptr;
    }
    const int id = fluid_synth_sfload(synth.get(), soundFont.c_str(), 1);
    if (id == FLUID_FAILED || fluid_synth_program_select(synth.get(), 0, id, 0, 0) != FLUID_OK) {
        return nullptr;
    }
    fluid_synth_set_interp_method(synth.get(), -1, FLUID_INTERP_HIGHEST);
    fluid_synth_set_gain(synth.get(), 1.0F);
    return synth;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: RenderNotes OUT_DIR [SOUNDFONT]\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::string soundFont = FindSoundFont(argc, argv);
    if (soundFont.empty()) {
        std::fprintf(stderr, "RenderNotes: no General MIDI SoundFont in /usr/share/sounds/sf2 (fluid-soundfont-gm)\n");
        return 1;
    }
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    auto synth = MakeSynth(settings.get(), soundFont);
    if (!synth) {
        std::fprintf(stderr, "RenderNotes: cannot load the piano from %s\n", soundFont.c_str());
        return 1;
    }

    // The piano's own tuning is stretched (high notes sharp, low ones flat); each key
    // is retuned by what the first rendering measured, so every sample is in tune.
    std::array<double, 128> pitch{};
    for (std::size_t k = 0; k < pitch.size(); ++k) {
        pitch[k] = 100.0 * static_cast<double>(k);
    }
    for (int note = kFirstNote; note <= kLastNote; ++note) {
        pitch[static_cast<std::size_t>(note)] -= DeviationCents(Render(synth.get(), note), note);
    }
    if (fluid_synth_activate_key_tuning(synth.get(), 0, 0, "equal temperament", pitch.data(), 1) != FLUID_OK ||
        fluid_synth_activate_tuning(synth.get(), 0, 0, 0, 1) != FLUID_OK) {
        std::fprintf(stderr, "RenderNotes: cannot retune the piano\n");
        return 1;
    }

    std::vector<Samples> notes;
    float peak = 0;
    double worst = 0;
    for (int note = kFirstNote; note <= kLastNote; ++note) {
        notes.push_back(Render(synth.get(), note));
        worst = std::max(worst, std::fabs(DeviationCents(notes.back(), note)));
        TrimLead(notes.back());
        peak = std::max(peak, Peak(notes.back()));
    }
    std::printf("RenderNotes: %d notes, largest pitch deviation %.2f cents\n", kLastNote - kFirstNote + 1, worst);
    if (peak <= 0) {
        std::fprintf(stderr, "RenderNotes: the SoundFont rendered silence\n");
        return 1;
    }
    // One gain for every note keeps the piano's own balance between low and high notes.
    const float gain = kPeak / peak;
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    for (int note = kFirstNote; note <= kLastNote; ++note) {
        Samples& s = notes[static_cast<std::size_t>(note - kFirstNote)];
        TrimTail(s, gain);
        FadeTail(s);
        const std::filesystem::path path = outDir / (std::to_string(note) + ".wav");
        if (!WriteFile(path, EncodeWav(s, gain))) {
            std::fprintf(stderr, "RenderNotes: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
