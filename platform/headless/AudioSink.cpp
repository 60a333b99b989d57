#include "platform/headless/AudioSink.h"

#include "platform/Routine.h"

namespace plat {

void AudioSink::Play(int player, const std::string& clip) {
    voices_[player] = Voice{clip, Time::Now()};
    Record("play", clip);
}

void AudioSink::Stop(int player) {
    const auto it = voices_.find(player);
    if (it == voices_.end()) {
        return;
    }
    const std::string clip = it->second.clip;
    voices_.erase(it);
    Record("stop", clip);
}

bool AudioSink::IsPlaying(int player) const {
    const auto it = voices_.find(player);
    return it != voices_.end() && Time::Now() - it->second.start < clipSeconds_;
}

void AudioSink::Record(const char* kind, const std::string& clip) {
    ++count_;
    if (events_.size() == kHistory) {
        events_.pop_front();
    }
    events_.push_back(Event{Time::Now(), kind, clip});
    if (log_) {
        log_->Write(Time::Now(), kind, clip);
    }
}

}  // namespace plat
