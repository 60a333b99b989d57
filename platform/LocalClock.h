#pragma once

#include <chrono>
#include <cstdint>

namespace plat {

// Local date and time as 100 ns ticks since 0001-01-01 00:00 of the proleptic
// Gregorian calendar (18 digits for present-day dates).
class LocalClock {
public:
    static std::int64_t TicksNow();
    // Ticks of an instant in the local time zone, as the C library reads TZ.
    static std::int64_t TicksAt(std::chrono::system_clock::time_point instant);
    // Ticks of a local civil date and time.
    static std::int64_t Ticks(int year, int month, int day, int hour, int minute, int second, std::int64_t subTicks);
};

}  // namespace plat
