#include "platform/headless/AudioSink.h"

#include "platform/Routine.h"

namespace plat {

void AudioSink::Play(int player, const std::string& clip, double at) {
    voices_[player] = Voice{clip, at};
    Record(at, "play", clip);
}

void AudioSink::Stop(int player) {
    const auto it = voices_.find(player);
    if (it == voices_.end()) {
        return;
    }
    const std::string clip = it->second.clip;
    voices_.erase(it);
    Record(Time::Timeline(), "stop", clip);
}

bool AudioSink::IsPlaying(int player) const {
    const auto it = voices_.find(player);
    return it != voices_.end() && Time::Now() - it->second.start < clipSeconds_;
}

void AudioSink::Record(double time, const char* kind, const std::string& clip) {
    ++count_;
    if (events_.size() == kHistory) {
        events_.pop_front();
    }
    events_.push_back(Event{time, kind, clip});
    if (log_) {
        log_->Write(time, kind, clip, AudioLog::SampleAt(time));
    }
}

}  // namespace plat
