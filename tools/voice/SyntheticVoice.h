#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace voice {

// A note of a synthesized singer; a rest when `midi` is absent (NaN).
struct SungPitch {
    double midi = 0.0;  // fractional, A4 = 69
    double seconds = 0.0;
};

struct VoiceOptions {
    double sampleRate = 44100.0;
    int partials = 10;  // harmonics with amplitude falling as 1/k
    bool withoutFundamental = false;
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;  // peak deviation
    double jitterCents = 0.0;   // random deviation drawn once per period
    double snrDb = 200.0;       // breath noise below the voice's power
    double slideCents = 0.0;    // each note slides into place from this far below
    double slideSeconds = 0.0;
    std::uint32_t seed = 1;
};

// The samples and the pitch sung at each one (0 in rests): the truth the
// tracker is measured against.
struct Voice {
    std::vector<float> samples;
    std::vector<float> hz;
    double sampleRate = 0.0;
};

Voice Sing(const std::vector<SungPitch>& notes, const VoiceOptions& options);

// 16-bit PCM; the channels carry the same voice.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels);

}  // namespace voice
