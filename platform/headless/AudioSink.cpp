/*
 * Tracks which clip each player holds and records every start and stop, without producing sound
 * here. Play and Stop change the voice table and pass the event to Record, which keeps a bounded
 * history and writes to the log if there is one.
 */
#include "platform/headless/AudioSink.h"

#include "platform/Routine.h"

namespace plat {

void AudioSink::Play(int player, const std::string& clip, double at, const std::string& instrument) {
    // A voice the player already had is replaced without a stop event.
    const Voice& voice = voices_[player] = Voice{clip, instrument, at};
    Record(at, "play", voice);
}

void AudioSink::Stop(int player) {
    const auto it = voices_.find(player);
    if (it == voices_.end()) {
        return;
    }
    // Copied, because erase destroys the entry that Record still needs.
    const Voice voice = it->second;
    voices_.erase(it);
    Record(Time::Timeline(), "stop", voice);
}

bool AudioSink::IsPlaying(int player) const {
    const auto it = voices_.find(player);
    return it != voices_.end() && Time::Now() - it->second.start < clipSeconds_;
}

void AudioSink::Record(double time, const char* kind, const Voice& voice) {
    ++count_;
    // The oldest event makes room, while count_ keeps growing.
    if (events_.size() == kHistory) {
        events_.pop_front();
    }
    events_.push_back(Event{time, kind, voice.clip, voice.instrument});
    if (log_) {
        log_->Write(time, kind, voice.clip, AudioLog::SampleAt(time), voice.instrument);
    }
}

}  // namespace plat
