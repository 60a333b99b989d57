#include "platform/AudioPlayer.h"

#include "platform/AudioDevice.h"
#include "platform/Routine.h"

namespace plat {
namespace {
int nextId = 1;
}

AudioPlayer::AudioPlayer() : id_(nextId++) {}

// A cloned player is a voice of its own.
AudioPlayer::AudioPlayer(const AudioPlayer& other) : Widget(other), clip(other.clip), id_(nextId++) {}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::Play() const {
    Audio().Play(id_, clip, Time::Timeline());
}
void AudioPlayer::Stop() const {
    Audio().Stop(id_);
}
bool AudioPlayer::IsPlaying() const {
    return Audio().IsPlaying(id_);
}

}  // namespace plat
