#pragma once

#include <cstdint>
#include <vector>

namespace plat::sdl {

// The note voices of the output stream and their mixing, with no device: each
// voice is a mono clip that starts at an exact sample of the stream, so notes
// meant to sound together start in the same sample. A released voice fades out
// instead of cutting off with a click.
class VoiceMixer {
public:
    using Clip = std::vector<std::int16_t>;

    // A stopped or restarted voice fades out over this many samples (about 8 ms).
    static constexpr int kFadeSamples = 353;

    // Starts clip for player at a sample of the stream; a start the mixer has
    // already passed sounds from the next sample mixed. The player's earlier
    // voice is released.
    void Start(int player, const Clip* clip, std::int64_t sample);
    void Release(int player);

    // Mixes the next frames of the stream into out (frames x channels, the same
    // sound on every channel) and moves the stream on.
    void Mix(std::int16_t* out, int frames, int channels);
    // The gain of the whole mix, 0 to 1.
    void SetVolume(float volume) { volume_ = volume; }
    // A voice still reads this clip.
    [[nodiscard]] bool Uses(const Clip* clip) const;

    // The first sample not mixed yet.
    [[nodiscard]] std::int64_t Position() const { return position_; }
    // The player has a voice that was started and is neither released nor over.
    [[nodiscard]] bool Sounding(int player) const;
    [[nodiscard]] int Voices() const;
    // No voice sounds or waits to start.
    [[nodiscard]] bool Idle() const { return voices_.empty(); }
    // Starts that came after their sample had been mixed, and by how much at worst.
    [[nodiscard]] std::int64_t LateStarts() const { return lateStarts_; }
    [[nodiscard]] std::int64_t WorstLateness() const { return worstLateness_; }

private:
    struct Voice {
        int player;
        const Clip* clip;
        std::int64_t start;
        std::size_t pos = 0;
        int fade = -1;  // samples of fade left once released
    };
    void MixVoice(Voice& v, int frames);

    std::vector<Voice> voices_;
    std::vector<float> sum_;
    std::int64_t position_ = 0;
    float volume_ = 1.0F;
    std::int64_t lateStarts_ = 0;
    std::int64_t worstLateness_ = 0;
};

}  // namespace plat::sdl
