/*
 * Synthesizes a singing voice by adding harmonics sample by sample, and stores such samples as a
 * WAV file. Sing carries one phase, one clock and one random generator through the notes, and
 * appends to samples and hz together so that an index means the same instant in both. AddBreath
 * relies on that pairing to tell voice from rest, so it runs after the last note. The seed fixes
 * both the jitter and the breath drawn after it.
 */
#include "voice/SyntheticVoice.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <random>

namespace voice {

namespace {

double HzOf(double midi) {
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

// Power is averaged over voiced samples only, so long rests don't lower the breath level; the
// noise itself is added everywhere, rests included.
void AddBreath(Voice& voice, double snrDb, std::mt19937& random) {
    double power = 0.0;
    std::size_t voiced = 0;
    for (std::size_t i = 0; i < voice.samples.size(); ++i) {
        if (voice.hz[i] > 0.0F) {
            power += static_cast<double>(voice.samples[i]) * voice.samples[i];
            ++voiced;
        }
    }
    // Also covers an empty voice, so neither average below divides by zero.
    if (voiced == 0) {
        return;
    }
    // Breath is noise tilted to the highs: white noise, first difference.
    std::normal_distribution<double> white(0.0, 1.0);
    std::vector<double> noise(voice.samples.size());
    double previous = 0.0;
    double noisePower = 0.0;
    for (double& value : noise) {
        const double next = white(random);
        value = next - 0.5 * previous;
        previous = next;
        noisePower += value * value;
    }
    noisePower /= static_cast<double>(noise.size());
    // Noise is scaled by amplitude, hence the root: at 30 dB its power is 1/1000 of the voice's.
    const double scale = std::sqrt(power / static_cast<double>(voiced) / noisePower / std::pow(10.0, snrDb / 10.0));
    for (std::size_t i = 0; i < noise.size(); ++i) {
        voice.samples[i] += static_cast<float>(noise[i] * scale);
    }
}

}  // namespace

Voice Sing(const std::vector<SungPitch>& notes, const VoiceOptions& options) {
    Voice voice;
    voice.sampleRate = options.sampleRate;
    std::mt19937 random(options.seed);
    std::normal_distribution<double> jitter(0.0, options.jitterCents);
    const double step = 1.0 / options.sampleRate;
    double phase = 0.0;  // in periods
    double jitterNow = 0.0;
    double time = 0.0;
    double norm = 0.0;
    // Sum of the partial amplitudes, which bounds the mix to 0.5 before breath; partials 1 to 10
    // give about 2.93.
    for (int k = options.withoutFundamental ? 2 : 1; k <= options.partials; ++k) {
        norm += 1.0 / k;
    }
    for (const SungPitch& note : notes) {
        const auto count = static_cast<std::size_t>(note.seconds * options.sampleRate);
        // The clock advances in rests too, so vibrato doesn't restart with each note.
        for (std::size_t i = 0; i < count; ++i, time += step) {
            if (std::isnan(note.midi)) {
                voice.samples.push_back(0.0F);
                voice.hz.push_back(0.0F);
                continue;
            }
            const double inNote = static_cast<double>(i) * step;
            double cents = options.vibratoCents * std::sin(2.0 * std::numbers::pi * options.vibratoHz * time);
            if (inNote < options.slideSeconds) {
                cents -= options.slideCents * (1.0 - inNote / options.slideSeconds);
            }
            // The recorded pitch includes vibrato and slide but not jitter.
            const double hz = HzOf(note.midi + cents / 100.0);
            const double sung = hz * std::exp2(jitterNow / 1200.0);
            const double before = phase;
            phase += sung * step;
            // A new period starts when the phase passes a whole number; the drawn jitter then
            // holds until the next one.
            if (std::floor(phase) != std::floor(before) && options.jitterCents > 0.0) {
                jitterNow = jitter(random);
            }
            // A short fade in and out keeps the edges from clicking.
            const double edge = std::min({1.0, inNote / 0.01, (note.seconds - inNote) / 0.01});
            double value = 0.0;
            for (int k = options.withoutFundamental ? 2 : 1; k <= options.partials; ++k) {
                // Partials from half the sample rate up would alias: at 44100, the tenth drops out
                // once the pitch reaches 2205 Hz.
                if (k * sung < options.sampleRate / 2.0) {
                    value += std::sin(2.0 * std::numbers::pi * k * phase) / k;
                }
            }
            voice.samples.push_back(static_cast<float>(0.5 * edge * value / norm));
            voice.hz.push_back(static_cast<float>(hz));
        }
    }
    if (options.snrDb < 150.0) {
        AddBreath(voice, options.snrDb, random);
    }
    return voice;
}

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels) {
    std::ofstream out(path, std::ios::binary);
    // Shifting out the low byte first gives WAV's little-endian order on any host.
    const auto put32 = [&out](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xFFU));
        }
    };
    const auto put16 = [&out](std::uint16_t value) {
        out.put(static_cast<char>(value & 0xFFU));
        out.put(static_cast<char>(value >> 8U));
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * static_cast<std::size_t>(channels) * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data header,
    // then the samples.
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(sampleRate));
    put32(static_cast<std::uint32_t>(sampleRate * channels * 2));
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    out.write("data", 4);
    put32(bytes);
    for (const float sample : samples) {
        // Breath can push a sample past full scale; without the clamp it would not fit 16 bits.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767.0F));
        for (int c = 0; c < channels; ++c) {
            put16(static_cast<std::uint16_t>(value));
        }
    }
    return static_cast<bool>(out);
}

}  // namespace voice
