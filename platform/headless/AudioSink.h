#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/AudioLog.h"

namespace plat {

// The headless audio device: sounds nothing, records every note event with the
// app's time. A clip counts as playing for clipSeconds after it started.
class AudioSink : public AudioDevice {
public:
    struct Event {
        double time;
        std::string kind;
        std::string clip;
        bool operator==(const Event&) const = default;
    };

    explicit AudioSink(double clipSeconds = 4.0) : clipSeconds_(clipSeconds) {}
    void SetLog(std::unique_ptr<AudioLog> log) { log_ = std::move(log); }

    void Play(int player, const std::string& clip) override;
    void Stop(int player) override;
    [[nodiscard]] bool IsPlaying(int player) const override;

    [[nodiscard]] const std::vector<Event>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    struct Voice {
        std::string clip;
        double start;
    };
    void Record(const char* kind, const std::string& clip);

    double clipSeconds_;
    std::map<int, Voice> voices_;
    std::vector<Event> events_;
    std::unique_ptr<AudioLog> log_;
};

}  // namespace plat
