// Writes a synthesized singer as a WAV file, for scripted singing sessions:
//   MakeVoice OUT.wav RATE CHANNELS [--vibrato] NOTE...
// where NOTE is MIDI:SECONDS (fractional MIDI, 57.2 = A3 + 20 cents) or
// -:SECONDS for a rest. --vibrato sings with 5.5 Hz at 50 cents, a slide into
// each note and breath noise at 30 dB.
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "voice/SyntheticVoice.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: MakeVoice OUT.wav RATE CHANNELS [--vibrato] MIDI:SECONDS|-:SECONDS...\n";
        return 2;
    }
    voice::VoiceOptions options;
    options.sampleRate = std::stod(argv[2]);
    const int channels = std::stoi(argv[3]);
    std::vector<voice::SungPitch> notes;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--vibrato") {
            options.vibratoHz = 5.5;
            options.vibratoCents = 50.0;
            options.slideCents = 80.0;
            options.slideSeconds = 0.12;
            options.snrDb = 30.0;
            continue;
        }
        const auto colon = arg.find(':');
        if (colon == std::string::npos) {
            std::cerr << "MakeVoice: not MIDI:SECONDS: " << arg << '\n';
            return 2;
        }
        const std::string midi = arg.substr(0, colon);
        notes.push_back({midi == "-" ? std::nan("") : std::stod(midi), std::stod(arg.substr(colon + 1))});
    }
    const voice::Voice sung = voice::Sing(notes, options);
    if (!voice::WriteWav(argv[1], sung.samples, static_cast<int>(options.sampleRate), channels)) {
        std::cerr << "MakeVoice: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
