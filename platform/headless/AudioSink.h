#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/AudioDevice.h"
#include "platform/AudioLog.h"

namespace plat {

// The headless audio device: sounds nothing, writes every note event to the
// audio log (if any) as it happens and keeps only the most recent events, so a
// long run does not grow. An event carries its time on the app's clock (the
// timeline); a clip counts as playing for clipSeconds after it started.
class AudioSink : public AudioDevice {
public:
    struct Event {
        double time;
        std::string kind;
        std::string clip;
        std::string instrument;
        bool operator==(const Event&) const = default;
    };
    // Events kept for inspection; older ones are only in the log.
    static constexpr std::size_t kHistory = 1024;

    explicit AudioSink(double clipSeconds = 4.0) : clipSeconds_(clipSeconds) {}
    void SetLog(std::unique_ptr<AudioLog> log) { log_ = std::move(log); }

    using AudioDevice::Play;
    void Play(int player, const std::string& clip, double at, const std::string& instrument) override;
    void Stop(int player) override;
    [[nodiscard]] bool IsPlaying(int player) const override;

    // Stands for a machine with or without a sound device; the events are recorded either way.
    void SetOutput(bool present) { output_ = present; }
    [[nodiscard]] bool HasOutput() const override { return output_; }

    // The last kHistory events, oldest first.
    [[nodiscard]] const std::deque<Event>& Events() const { return events_; }
    // Every event since the start (or the last Clear), including those no longer kept.
    [[nodiscard]] std::uint64_t Count() const { return count_; }
    void Clear() {
        events_.clear();
        count_ = 0;
    }

private:
    struct Voice {
        std::string clip;
        std::string instrument;
        double start;
    };
    void Record(double time, const char* kind, const Voice& voice);

    double clipSeconds_;
    std::map<int, Voice> voices_;
    std::deque<Event> events_;
    std::uint64_t count_ = 0;
    std::unique_ptr<AudioLog> log_;
    bool output_ = true;
};

}  // namespace plat
