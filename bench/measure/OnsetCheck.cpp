// Reads a recording of an exam made with SDL's disk driver (raw 16-bit samples at
// 44100 Hz) and reports where each note really starts against the exam's grid:
// question q at t0 + Q*q, its second note G later (0 for harmonic questions is
// the --gap), t0 the first note's own start. A note is found by matching the
// first milliseconds of its sample (named in the audio log, in order) against
// the recording near its place on the grid.
//
//   OnsetCheck RECORDING.raw AUDIO.log NOTES_DIR [--channels 2] [--question 3.0] [--gap 1.0] [--verbose]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/SampleBank.h"

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kTemplate = 512;
constexpr double kSearch = 0.2;

std::vector<float> ReadRaw(const std::string& path, int channels) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t frames = bytes.size() / 2 / static_cast<std::size_t>(channels);
    std::vector<float> mono(frames);
    const auto* s = reinterpret_cast<const std::int16_t*>(bytes.data());
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
            sum += static_cast<float>(s[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]);
        }
        mono[f] = sum / static_cast<float>(channels);
    }
    return mono;
}

std::vector<float> Difference(const std::vector<float>& x) {
    std::vector<float> d(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        d[i] = x[i] - (i > 0 ? x[i - 1] : 0.0F);
    }
    return d;
}

// The first kTemplate samples of a note file, as the app decodes it.
std::vector<float> Attack(const std::filesystem::path& path) {
    const auto clip = plat::sdl::SampleBank::Decode(path);
    if (!clip) {
        std::fprintf(stderr, "OnsetCheck: cannot read %s\n", path.string().c_str());
        std::exit(1);
    }
    std::vector<float> out;
    for (std::size_t f = 0; f < std::min(clip->size(), kTemplate); ++f) {
        out.push_back(static_cast<float>((*clip)[f]));
    }
    return out;
}

// The start in [from, to) where taking the attack away leaves the least: the
// mixer adds each sample at full gain, so at the right place only the other
// notes' ringing is left, and the same note ringing from an earlier question
// does not match its own attack. Both signals come as first differences: the
// hammer's transient is broadband, the other notes' ringing mostly low.
std::size_t Match(const std::vector<float>& rec, const std::vector<float>& attack, std::size_t from, std::size_t to) {
    std::size_t best = from;
    double bestScore = -1e300;
    for (std::size_t l = from; l < to && l + attack.size() <= rec.size(); ++l) {
        double residual = 0;
        for (std::size_t i = 0; i < attack.size(); ++i) {
            const double d = double{rec[l + i]} - attack[i];
            residual += d * d;
        }
        const double score = -residual;
        if (score > bestScore) {
            bestScore = score;
            best = l;
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: OnsetCheck RECORDING.raw AUDIO.log NOTES_DIR [--channels 2] [--question 3.0] "
                     "[--gap 1.0] [--verbose]\n");
        return 2;
    }
    int channels = 2;
    double question = 3.0;
    double gap = 1.0;
    bool verbose = false;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--verbose") {
            verbose = true;
        } else if (i + 1 < argc && arg == "--channels") {
            channels = std::atoi(argv[++i]);
        } else if (i + 1 < argc && arg == "--question") {
            question = std::atof(argv[++i]);
        } else if (i + 1 < argc && arg == "--gap") {
            gap = std::atof(argv[++i]);
        }
    }
    const std::vector<float> rec = Difference(ReadRaw(argv[1], channels));
    std::vector<std::string> notes;
    std::ifstream log(argv[2]);
    for (std::string line; std::getline(log, line);) {
        std::istringstream f(line);
        std::string seconds;
        std::string kind;
        std::string clip;
        std::string sample;
        std::string instrument;
        // A note is its instrument's folder and its clip: "piano/60".
        if (f >> seconds >> kind >> clip >> sample >> instrument && kind == "play") {
            notes.push_back(instrument + "/" + clip);
        }
    }
    if (notes.empty() || rec.empty()) {
        std::fprintf(stderr, "OnsetCheck: no notes in the log or an empty recording\n");
        return 1;
    }
    std::map<std::string, std::vector<float>> attacks;
    for (const auto& n : notes) {
        if (!attacks.count(n)) {
            attacks[n] = Difference(Attack(std::filesystem::path(argv[3]) / (n + ".flac")));
        }
    }
    // The first note: the first sound of the recording, refined by its attack.
    std::size_t firstSound = 0;
    while (firstSound < rec.size() && rec[firstSound] == 0) {
        ++firstSound;
    }
    const std::size_t lead = std::min<std::size_t>(firstSound, kRate / 10);
    const std::size_t t0 = Match(rec, attacks[notes[0]], firstSound - lead, firstSound + kRate / 10);
    std::vector<double> errors;
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const std::size_t index = k / 2;
        const auto q = static_cast<double>(index);
        const double grid = q * question + (k % 2 == 1 ? gap : 0.0);
        const auto expected = static_cast<double>(t0) + grid * kRate;
        const auto from = static_cast<std::size_t>(std::max(0.0, expected - kSearch * kRate));
        const auto to = static_cast<std::size_t>(expected + kSearch * kRate);
        const std::size_t found = Match(rec, attacks[notes[k]], from, to);
        const double error = (static_cast<double>(found) - expected) * 1000.0 / kRate;
        errors.push_back(error);
        if (verbose) {
            std::printf("note %2zu (q%zu) midi %s: %+.3f ms\n", k + 1, k / 2 + 1, notes[k].c_str(), error);
        }
    }
    std::vector<double> sorted = errors;
    std::sort(sorted.begin(), sorted.end());
    double worst = 0;
    for (const double e : errors) {
        worst = std::max(worst, std::fabs(e));
    }
    const std::size_t within = static_cast<std::size_t>(
        std::count_if(errors.begin(), errors.end(), [](double e) { return std::fabs(e) <= 1.0; }));
    std::printf(
        "onsets against the grid: median %+.3f ms [%+.3f .. %+.3f], worst |error| %.3f ms, "
        "%zu of %zu within 1 ms\n",
        sorted[sorted.size() / 2], sorted.front(), sorted.back(), worst, within, errors.size());
    return 0;
}
