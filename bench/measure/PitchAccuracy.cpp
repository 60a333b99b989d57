// The pitch tracker against synthesized singers, side by side with aubio's
// yinfft run as a separate program on the same signals (written as WAV):
//   PitchAccuracy [WORK_DIR]
// Per condition: gross errors (frames more than 50 cents off, of the voiced
// frames inside a note), notes missed as unvoiced, median absolute error in
// cents, octave errors, latency from a note's onset to the first stable
// estimate, and CPU per second of audio. aubio is skipped when aubiopitch is
// not installed (Debian package aubio-tools).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "pitch/PitchTracker.h"
#include "voice/SyntheticVoice.h"

namespace {

// Each note is sung as kRest seconds of silence and then kNote seconds of voice, so one note takes
// 1.5 s of the signal. With kEdge cut from both ends, frames from 0.08 s to 1.12 s after an onset
// are scored.
constexpr double kRate = 44100.0;
constexpr double kRest = 0.3;
constexpr double kNote = 1.2;
// Frames this close to a note's edges hold part of the rest or the fade.
constexpr double kEdge = 0.08;

// The change runs after SingScale has filled in its defaults, so a condition sets only the options
// it is about and may override the others.
struct Condition {
    std::string name;
    std::function<void(voice::VoiceOptions&)> change;
};

struct Estimate {
    double seconds;  // when the frame's middle was sung
    double hz;       // 0 when unvoiced
};

// Gross, missed and octaves are percentages and median is in cents. The -1 in latencyMs and cpu
// means not measured, which Cell prints as a dash; aubio's scores keep both that way.
struct Scores {
    double gross = 0.0;
    double missed = 0.0;
    double median = 0.0;
    double octaves = 0.0;
    double latencyMs = -1.0;
    double cpu = -1.0;
};

// The hz track runs parallel to the samples, one true pitch per sample, and 0 or less there counts
// as no note. Onsets are seconds from the start of the joined signal, at the end of each note's
// rest.
struct Sung {
    voice::Voice voice;
    std::vector<double> onsets;
};

// Pitches from E2 to C6 a whole tone apart, each a little off the grid, with
// 8 to 12 partials.
Sung SingScale(const std::function<void(voice::VoiceOptions&)>& change, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> offset(-0.3, 0.3);
    Sung sung;
    sung.voice.sampleRate = kRate;
    int partials = 8;
    // 23 notes, about 34.5 s of signal.
    for (int midi = 40; midi <= 84; midi += 2) {
        voice::VoiceOptions options;
        options.sampleRate = kRate;
        options.partials = partials;
        // The voice's seed and the pitch offset below come from the same generator, so adding or
        // reordering draws changes every later note.
        options.seed = static_cast<std::uint32_t>(random());
        partials = partials == 12 ? 8 : partials + 1;
        change(options);
        // A NaN pitch asks for the rest. The offset of up to 0.3 semitones keeps the notes from
        // sitting exactly on the semitone grid.
        const voice::Voice note = voice::Sing({{std::nan(""), kRest}, {midi + offset(random), kNote}}, options);
        // Taken before the note is appended, while the size is still the note's starting point:
        // 0.3 s for the first note, about 1.8 s for the second.
        sung.onsets.push_back(static_cast<double>(sung.voice.samples.size()) / kRate + kRest);
        sung.voice.samples.insert(sung.voice.samples.end(), note.samples.begin(), note.samples.end());
        sung.voice.hz.insert(sung.voice.hz.end(), note.hz.begin(), note.hz.end());
    }
    return sung;
}

// Times before the start read the first sample, and times past the end give 0, which the callers
// take as no note.
double TruthAt(const Sung& sung, double seconds) {
    const auto index = static_cast<std::size_t>(std::max(0.0, seconds * kRate));
    return index < sung.voice.hz.size() ? sung.voice.hz[index] : 0.0;
}

bool Inside(const Sung& sung, double seconds) {
    return std::any_of(sung.onsets.begin(), sung.onsets.end(), [seconds](double onset) {
        return seconds >= onset + kEdge && seconds <= onset + kNote - kEdge;
    });
}

// The percentages have different bases: missed is out of all frames inside notes, gross and
// octaves only out of those where the tracker gave a pitch. A tracker that stays silent when
// unsure therefore lowers its gross errors but raises its missed ones.
Scores Score(const Sung& sung, const std::vector<Estimate>& estimates) {
    std::vector<double> errors;
    std::size_t frames = 0;
    std::size_t missed = 0;
    std::size_t gross = 0;
    std::size_t octaves = 0;
    for (const Estimate& e : estimates) {
        const double truth = TruthAt(sung, e.seconds);
        if (!Inside(sung, e.seconds) || truth <= 0.0) {
            continue;
        }
        ++frames;
        if (e.hz <= 0.0) {
            ++missed;
            continue;
        }
        // An estimate of 440 Hz against a true 220 Hz gives +1200 cents.
        const double cents = 1200.0 * std::log2(e.hz / truth);
        errors.push_back(std::abs(cents));
        gross += std::abs(cents) > 50.0 ? 1U : 0U;
        // Within 100 cents of a whole number of octaves: 1250 cents leaves a remainder of 50 and
        // counts, 1350 leaves 150 and does not. The 1100 limit keeps out small errors, whose
        // remainder is small too. Each octave error is also a gross one.
        octaves += std::abs(cents) > 1100.0 && std::abs(std::remainder(cents, 1200.0)) < 100.0 ? 1U : 0U;
    }
    Scores scores;
    const double voiced = static_cast<double>(std::max<std::size_t>(1, errors.size()));
    scores.gross = 100.0 * static_cast<double>(gross) / voiced;
    scores.octaves = 100.0 * static_cast<double>(octaves) / voiced;
    scores.missed = 100.0 * static_cast<double>(missed) / static_cast<double>(std::max<std::size_t>(1, frames));
    if (!errors.empty()) {
        // Only the middle element needs its place, so no full sort; with an even count it is the
        // upper of the two middle ones.
        std::nth_element(errors.begin(), errors.begin() + static_cast<std::ptrdiff_t>(errors.size() / 2), errors.end());
        scores.median = errors[errors.size() / 2];
    }
    return scores;
}

// The first frame after the onset that starts five frames within 50 cents,
// counted at the frame's last sample: when the estimate could be shown.
double LatencyMs(const Sung& sung, const pitch::PitchTracker& tracker, const std::vector<pitch::PitchFrame>& frames) {
    std::vector<double> latencies;
    for (const double onset : sung.onsets) {
        for (std::size_t i = 0; i + 5 < frames.size(); ++i) {
            if (frames[i].seconds < onset) {
                continue;
            }
            // The truth is read at each frame's middle while the latency uses its end, so a frame
            // centred in the rest cannot begin a stable run.
            const bool stable =
                std::all_of(frames.begin() + static_cast<std::ptrdiff_t>(i),
                            frames.begin() + static_cast<std::ptrdiff_t>(i + 5), [&](const auto& f) {
                                const double truth = TruthAt(sung, tracker.MiddleSeconds(f));
                                return f.hz && truth > 0.0 && std::abs(1200.0 * std::log2(*f.hz / truth)) < 50.0;
                            });
            if (stable) {
                latencies.push_back(1000.0 * (frames[i].seconds - onset));
                break;
            }
        }
    }
    if (latencies.empty()) {
        return -1.0;
    }
    std::sort(latencies.begin(), latencies.end());
    return latencies[latencies.size() / 2];
}

Scores Ours(const Sung& sung) {
    pitch::PitchTracker tracker(kRate);
    const std::clock_t start = std::clock();
    // The whole signal goes in at once, and only this call is timed, in processor time rather than
    // wall time.
    const std::vector<pitch::PitchFrame> frames = tracker.Push(sung.voice.samples);
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    std::vector<Estimate> estimates;
    for (const auto& frame : frames) {
        estimates.push_back({tracker.MiddleSeconds(frame), frame.hz.value_or(0.0)});
    }
    Scores scores = Score(sung, estimates);
    scores.latencyMs = LatencyMs(sung, tracker, frames);
    // CPU time as a share of the audio's length: 0.345 s spent on 34.5 s is 1 %.
    scores.cpu = 100.0 * cpuSeconds / (static_cast<double>(sung.voice.samples.size()) / kRate);
    return scores;
}

// aubiopitch prints "seconds hz" per hop, its times already moved back by its
// own delay; it is scored at the shift (within 30 ms) that suits it best.
std::optional<Scores> Aubio(const Sung& sung, const std::filesystem::path& wav) {
    if (!voice::WriteWav(wav.string(), sung.voice.samples, static_cast<int>(kRate), 1)) {
        return std::nullopt;
    }
    // Errors are discarded here, so a missing program shows up only through the exit status
    // checked after reading.
    const std::string command = "aubiopitch -p yinfft -B 2048 -H 441 -i '" + wav.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::vector<Estimate> estimates;
    double seconds = 0.0;
    double hz = 0.0;
    while (std::fscanf(pipe, "%lf %lf", &seconds, &hz) == 2) {
        estimates.push_back({seconds, hz});
    }
    // pclose comes first in the test so that the process is waited for even when it printed
    // nothing.
    if (pclose(pipe) != 0 || estimates.empty()) {
        return std::nullopt;
    }
    std::optional<Scores> best;
    // Thirteen shifts, 5 ms apart; the limit sits slightly above 0.03 so that accumulated rounding
    // does not drop the last one.
    for (double shift = -0.03; shift <= 0.0301; shift += 0.005) {
        std::vector<Estimate> shifted = estimates;
        for (Estimate& e : shifted) {
            e.seconds += shift;
        }
        const Scores scores = Score(sung, shifted);
        // The median alone picks the shift, and the other scores come from that same shift. On a
        // tie the earlier shift stays.
        if (!best || scores.median < best->median) {
            best = scores;
        }
    }
    return best;
}

std::string Cell(double value, int decimals) {
    if (value < 0.0) {
        return "-";
    }
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(decimals);
    out << value;
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path work = argc > 1 ? argv[1] : std::filesystem::temp_directory_path();
    const std::vector<Condition> conditions = {
        {"clean, 8-12 partials", [](auto&) {}},
        {"without fundamental", [](auto& o) { o.withoutFundamental = true; }},
        {"vibrato 5.5 Hz +-50 c",
         [](auto& o) {
             o.vibratoHz = 5.5;
             o.vibratoCents = 50.0;
         }},
        {"jitter 10 c", [](auto& o) { o.jitterCents = 10.0; }},
        {"jitter, breath 30 dB",
         [](auto& o) {
             o.jitterCents = 10.0;
             o.snrDb = 30.0;
         }},
        {"jitter, breath 20 dB",
         [](auto& o) {
             o.jitterCents = 10.0;
             o.snrDb = 20.0;
         }},
        {"jitter, breath 10 dB",
         [](auto& o) {
             o.jitterCents = 10.0;
             o.snrDb = 10.0;
         }},
        {"vibrato, jitter, 20 dB",
         [](auto& o) {
             o.vibratoHz = 5.5;
             o.vibratoCents = 50.0;
             o.jitterCents = 10.0;
             o.snrDb = 20.0;
         }},
    };
    std::cout << "| condition | tracker | gross % | unvoiced % | median c | octave % | latency ms | CPU % |\n"
              << "|---|---|---|---|---|---|---|---|\n";
    // Each condition has its own seed, 7 to 14, so the offsets differ between conditions, but both
    // trackers hear the same signal within one.
    std::uint32_t seed = 7;
    for (const Condition& condition : conditions) {
        const Sung sung = SingScale(condition.change, seed++);
        const auto row = [&condition](const std::string& who, const Scores& s) {
            std::cout << "| " << condition.name << " | " << who << " | " << Cell(s.gross, 2) << " | "
                      << Cell(s.missed, 2) << " | " << Cell(s.median, 2) << " | " << Cell(s.octaves, 2) << " | "
                      << Cell(s.latencyMs, 0) << " | " << Cell(s.cpu, 2) << " |\n";
        };
        row("ours", Ours(sung));
        // Every condition overwrites the same WAV file, which is left in the work directory at the
        // end.
        if (const auto aubio = Aubio(sung, work / "pitch-accuracy.wav")) {
            row("aubio yinfft", *aubio);
        } else {
            std::cout << "| " << condition.name << " | aubio yinfft | not run (aubiopitch missing) |||||\n";
        }
    }
    return 0;
}
