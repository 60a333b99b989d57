#pragma once

#include <string>

#include "platform/Widget.h"

namespace plat {

// Plays one recorded clip (a note sample named by its MIDI number) through the
// installed audio device. Playing again restarts the clip from its start.
class AudioPlayer : public Widget {
public:
    AudioPlayer();
    AudioPlayer(const AudioPlayer& other);
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    AudioPlayer(AudioPlayer&&) = delete;
    AudioPlayer& operator=(AudioPlayer&&) = delete;
    ~AudioPlayer() override;

    std::string clip;

    void Play() const;
    void Stop() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] int Id() const { return id_; }

private:
    int id_;
};

}  // namespace plat
