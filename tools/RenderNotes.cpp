// Renders the note samples the app plays for one instrument: MIDI 36 to 96 from
// a program of a General MIDI SoundFont, one 16-bit mono FLAC per note in
// OUT_DIR/INSTRUMENT/, from its attack to where it has faded below the last bit.
// Every note is retuned to within kWorstCents of its pitch, or nothing is written.
//
//   RenderNotes OUT_DIR INSTRUMENT [SOUNDFONT]

#include <FLAC/stream_encoder.h>
#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
constexpr double kFadeSeconds = 0.012;
constexpr double kWorstCents = 3.5;
constexpr int kTuningPasses = 3;
// Leading samples quieter than this fraction of the note's peak are silence before the attack.
constexpr float kOnsetFraction = 0.003F;
constexpr int kPreRoll = 16;

constexpr std::array<const char*, 2> kSoundFonts = {"/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                                    "/usr/share/sounds/sf2/default-GM.sf2"};

// The timbres the app offers. A sustained one holds as long as a note of the exam
// needs (the next note follows within the slider's 3 s, then it may stop), so it
// takes a fraction of a decaying one's room; it is quieter at its peak because
// it stays near it.
struct Instrument {
    const char* id;
    int program;
    double holdSeconds;
    double releaseSeconds;
    // Loudest sample of the instrument's set; leaves headroom for notes that overlap in the mixer.
    float peak;
};
constexpr std::array<Instrument, 9> kInstruments = {{
    {"piano", 0, 2.5, 1.0, 0.6F},
    {"epiano", 4, 2.5, 0.8, 0.6F},
    {"guitar", 24, 2.5, 0.6, 0.6F},
    {"strings", 48, 1.8, 0.5, 0.45F},
    {"flute", 73, 1.8, 0.4, 0.45F},
    {"clarinet", 71, 1.8, 0.4, 0.45F},
    {"horn", 60, 1.8, 0.4, 0.45F},
    {"choir", 52, 1.8, 0.5, 0.45F},
    {"organ", 19, 1.8, 0.4, 0.4F},
}};

const Instrument* FindInstrument(std::string_view id) {
    for (const Instrument& i : kInstruments) {
        if (id == i.id) {
            return &i;
        }
    }
    return nullptr;
}

struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};

// Mono: the app plays every note from the middle, so a second channel would only double the memory.
using Samples = std::vector<float>;

std::string FindSoundFont(int argc, char** argv) {
    if (argc > 3) {
        return argv[3];
    }
    for (const char* path : kSoundFonts) {
        if (std::filesystem::exists(path)) {
            return path;
        }
    }
    return {};
}

Samples Render(fluid_synth_t* synth, const Instrument& instrument, int note) {
    const auto hold = static_cast<std::size_t>(instrument.holdSeconds * kRate);
    const auto release = static_cast<std::size_t>(instrument.releaseSeconds * kRate);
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

struct EncoderDeleter {
    void operator()(FLAC__StreamEncoder* e) const { FLAC__stream_encoder_delete(e); }
};

// Writes a temporary file and renames it, so a stopped build never leaves half a sample.
bool WriteFlac(const std::filesystem::path& path, const Samples& s, float gain) {
    const std::filesystem::path tmp = path.string() + ".tmp";
    std::unique_ptr<FLAC__StreamEncoder, EncoderDeleter> encoder(FLAC__stream_encoder_new());
    if (!encoder) {
        return false;
    }
    FLAC__stream_encoder_set_channels(encoder.get(), 1);
    FLAC__stream_encoder_set_bits_per_sample(encoder.get(), 16);
    FLAC__stream_encoder_set_sample_rate(encoder.get(), kRate);
    FLAC__stream_encoder_set_compression_level(encoder.get(), 8);
    FLAC__stream_encoder_set_total_samples_estimate(encoder.get(), s.size());
    if (FLAC__stream_encoder_init_file(encoder.get(), tmp.c_str(), nullptr, nullptr) !=
        FLAC__STREAM_ENCODER_INIT_STATUS_OK) {
        return false;
    }
    std::vector<FLAC__int32> pcm(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        pcm[i] = static_cast<FLAC__int32>(std::lround(std::clamp(s[i] * gain, -1.0F, 1.0F) * 32767.0F));
    }
    const bool written =
        FLAC__stream_encoder_process_interleaved(encoder.get(), pcm.data(), static_cast<unsigned>(pcm.size())) != 0;
    if (FLAC__stream_encoder_finish(encoder.get()) == 0 || !written) {
        return false;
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
    const std::size_t n = kRate / 2;
    const auto span = static_cast<std::size_t>(period * 40) + 8;
    // Filtered from the attack on, so the stretch measured carries no start-up of the filter.
    constexpr std::size_t kSettled = kRate * 3 / 10;
    std::vector<double> x = Slice(s, 0, kSettled + n + span);
    LowPass(x, 1.5 * expected);
    x.erase(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(kSettled));
    const double wide = std::pow(2.0, 2 / 12.0);
    const double first =
        PeakLag(x, n, static_cast<std::size_t>(period / wide), static_cast<std::size_t>(period * wide));
    const double periods = std::max(1.0, std::floor(400 / first));
    const auto guess = static_cast<std::size_t>(std::lround(periods * first));
    const double measured = kRate * periods / PeakLag(x, n, guess - 3, guess + 3);
    return 1200 * std::log2(measured / expected);
}

std::unique_ptr<fluid_synth_t, SynthDeleter> MakeSynth(fluid_settings_t* settings, const std::string& soundFont,
                                                       int program) {
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    // Only the instrument's samples are read from the large SoundFont.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings));
    if (!synth) {
        return nullptr;
    }
    const int id = fluid_synth_sfload(synth.get(), soundFont.c_str(), 1);
    if (id == FLUID_FAILED || fluid_synth_program_select(synth.get(), 0, id, 0, program) != FLUID_OK) {
        return nullptr;
    }
    fluid_synth_set_interp_method(synth.get(), -1, FLUID_INTERP_HIGHEST);
    fluid_synth_set_gain(synth.get(), 1.0F);
    return synth;
}

}  // namespace

int main(int argc, char** argv) {
    const Instrument* instrument = argc >= 3 ? FindInstrument(argv[2]) : nullptr;
    Instrument trial{};
    // RenderNotes OUT_DIR program:N tries a program of the SoundFont as a sustained instrument.
    if (instrument == nullptr && argc >= 3 && std::string_view(argv[2]).starts_with("program:")) {
        trial = {argv[2], std::atoi(argv[2] + 8), 1.8, 0.4, 0.45F};
        instrument = &trial;
    }
    if (instrument == nullptr) {
        std::fprintf(stderr, "usage: RenderNotes OUT_DIR INSTRUMENT [SOUNDFONT]\n  INSTRUMENT:");
        for (const Instrument& i : kInstruments) {
            std::fprintf(stderr, " %s", i.id);
        }
        std::fprintf(stderr, "\n");
        return 2;
    }
    const std::filesystem::path outDir = std::filesystem::path(argv[1]) / instrument->id;
    const std::string soundFont = FindSoundFont(argc, argv);
    if (soundFont.empty()) {
        std::fprintf(stderr, "RenderNotes: no General MIDI SoundFont in /usr/share/sounds/sf2 (fluid-soundfont-gm)\n");
        return 1;
    }
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    auto synth = MakeSynth(settings.get(), soundFont, instrument->program);
    if (!synth) {
        std::fprintf(stderr, "RenderNotes: cannot load %s from %s\n", instrument->id, soundFont.c_str());
        return 1;
    }

    // A SoundFont's own tuning is off here and there (a piano is stretched: high
    // notes sharp, low ones flat; a sample may be a few cents out); each key is
    // retuned by what the first rendering measured, so every sample is in tune.
    std::array<double, 128> pitch{};
    for (std::size_t k = 0; k < pitch.size(); ++k) {
        pitch[k] = 100.0 * static_cast<double>(k);
    }
    // Later passes take what the first left, each by the secant through the last two
    // (a sample may answer a retuning by more or less than it asked for); each key
    // keeps the retuning that measured closest.
    std::array<double, 128> lastShift{};
    std::array<double, 128> lastDeviation{};
    std::array<double, 128> bestShift{};
    std::array<double, 128> bestDeviation{};
    bestDeviation.fill(1e9);
    for (int pass = 0; pass <= kTuningPasses; ++pass) {
        for (int note = kFirstNote; note <= kLastNote; ++note) {
            const auto k = static_cast<std::size_t>(note);
            const double shift = pitch[k] - 100.0 * note;
            Samples rendered = Render(synth.get(), *instrument, note);
            // Measured as the app will play it: from the attack.
            TrimLead(rendered);
            const double deviation = DeviationCents(rendered, note);
            if (std::fabs(deviation) < std::fabs(bestDeviation[k])) {
                bestDeviation[k] = deviation;
                bestShift[k] = shift;
            }
            double slope = 1;
            if (pass > 0 && std::fabs(shift - lastShift[k]) > 0.05) {
                slope = (deviation - lastDeviation[k]) / (shift - lastShift[k]);
                if (slope < 0.3 || slope > 3) {
                    slope = 1;
                }
            }
            lastShift[k] = shift;
            lastDeviation[k] = deviation;
            pitch[k] = pass < kTuningPasses ? pitch[k] - deviation / slope : 100.0 * note + bestShift[k];
        }
        if (fluid_synth_activate_key_tuning(synth.get(), 0, 0, "equal temperament", pitch.data(), 1) != FLUID_OK ||
            fluid_synth_activate_tuning(synth.get(), 0, 0, 0, 1) != FLUID_OK) {
            std::fprintf(stderr, "RenderNotes: cannot retune %s\n", instrument->id);
            return 1;
        }
    }

    std::vector<Samples> notes;
    float peak = 0;
    double worst = 0;
    int worstNote = kFirstNote;
    for (int note = kFirstNote; note <= kLastNote; ++note) {
        notes.push_back(Render(synth.get(), *instrument, note));
        TrimLead(notes.back());
        const double off = std::fabs(DeviationCents(notes.back(), note));
        if (off > worst) {
            worst = off;
            worstNote = note;
        }
        peak = std::max(peak, Peak(notes.back()));
    }
    std::printf("RenderNotes: %s, %d notes, largest pitch deviation %.2f cents (MIDI %d)\n", instrument->id,
                kLastNote - kFirstNote + 1, worst, worstNote);
    if (worst > kWorstCents) {
        std::fprintf(stderr, "RenderNotes: %s MIDI %d is %.2f cents off its pitch\n", instrument->id, worstNote, worst);
        return 1;
    }
    if (peak <= 0) {
        std::fprintf(stderr, "RenderNotes: the SoundFont rendered silence\n");
        return 1;
    }
    // One gain for every note keeps the instrument's own balance between low and high notes.
    const float gain = instrument->peak / peak;
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    for (int note = kFirstNote; note <= kLastNote; ++note) {
        Samples& s = notes[static_cast<std::size_t>(note - kFirstNote)];
        TrimTail(s, gain);
        FadeTail(s);
        const std::filesystem::path path = outDir / (std::to_string(note) + ".flac");
        if (!WriteFlac(path, s, gain)) {
            std::fprintf(stderr, "RenderNotes: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
