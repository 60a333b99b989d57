/*
 * Keeps a list of voices and sums them block by block on a clock that counts the samples mixed so
 * far. Start and Release only edit the list; Mix adds the voices up, drops the finished ones,
 * writes clamped 16-bit frames and then moves the clock on. Clips are held by pointer and read
 * during mixing, so a clip must stay alive until Uses says no voice has it.
 */
#include "platform/sdl/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace plat::sdl {

void VoiceMixer::Start(int player, const Clip* clip, std::int64_t sample) {
    // Comes before the clip check, so a null or empty clip simply stops the player's voice.
    Release(player);
    if (clip == nullptr || clip->empty()) {
        return;
    }
    if (sample < position_) {
        ++lateStarts_;
        worstLateness_ = std::max(worstLateness_, position_ - sample);
        sample = position_;
    }
    voices_.push_back(Voice{player, clip, sample});
}

void VoiceMixer::Release(int player) {
    // A voice already fading keeps its count; setting it again would make its gain jump back up.
    for (Voice& v : voices_) {
        if (v.player == player && v.fade < 0) {
            v.fade = kFadeSamples;
        }
    }
    // A voice that never sounded has nothing to fade.
    std::erase_if(voices_, [&](const Voice& v) { return v.player == player && v.fade >= 0 && v.pos == 0; });
}

bool VoiceMixer::Sounding(int player) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.player == player && v.fade < 0; });
}

bool VoiceMixer::Uses(const Clip* clip) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.clip == clip; });
}

int VoiceMixer::Voices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.fade < 0; }));
}

void VoiceMixer::MixVoice(Voice& v, int frames) {
    // A voice due at sample 1000, with the clock at 900 and 256 frames to mix, is written from
    // index 100 and gives at most 156 samples. Once it has begun the offset is 0.
    const std::int64_t offset = std::max<std::int64_t>(0, v.start - position_);
    if (offset >= frames) {
        return;
    }
    const Clip& clip = *v.clip;
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(frames - offset), clip.size() - v.pos);
    float* out = sum_.data() + offset;
    if (v.fade < 0) {
        for (std::size_t i = 0; i < n; ++i) {
            out[i] += static_cast<float>(clip[v.pos + i]);
        }
        v.pos += n;
        return;
    }
    const auto faded = std::min<std::size_t>(n, static_cast<std::size_t>(v.fade));
    for (std::size_t i = 0; i < faded; ++i) {
        // Falls from 353/353 on the first faded sample to 1/353 on the last; v.fade carries the
        // remainder into the next block.
        const float gain = static_cast<float>(v.fade - static_cast<int>(i)) / kFadeSamples;
        out[i] += static_cast<float>(clip[v.pos + i]) * gain;
    }
    v.fade -= static_cast<int>(faded);
    v.pos += faded;
}

void VoiceMixer::Mix(std::int16_t* out, int frames, int channels) {
    sum_.assign(static_cast<std::size_t>(frames), 0.0F);
    for (Voice& v : voices_) {
        MixVoice(v, frames);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.pos >= v.clip->size() || v.fade == 0; });
    for (int f = 0; f < frames; ++f) {
        // Voices added together can pass the 16-bit range: a sum of 40000 is held at 32767 instead
        // of wrapping.
        const auto s = static_cast<std::int16_t>(
            std::lround(std::clamp(sum_[static_cast<std::size_t>(f)] * volume_, -32768.0F, 32767.0F)));
        for (int c = 0; c < channels; ++c) {
            out[f * channels + c] = s;
        }
    }
    position_ += frames;
}

}  // namespace plat::sdl
