/*
 * Builds a tick count from whole days, then seconds, then the fraction, with TicksNow going
 * through TicksAt, which splits an instant into local fields for Ticks.
 */
#include "platform/LocalClock.h"

#include <chrono>
#include <ctime>

namespace plat {
namespace {

// Days from 0001-01-01 to the given date (proleptic Gregorian).
std::int64_t DaysFromCivilStart(int year, int month, int day) {
    static constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::int64_t y = year - 1;
    // Counts the days of the completed years with their leap days: for year 5, y is 4, which gives
    // 1460 + 1.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    // The month indexes the table, so it must lie in 1 to 12.
    days += kDaysBefore[month - 1];
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (leap && month > 2) {
        ++days;
    }
    // Day 1 adds nothing, so 0001-01-01 itself gives 0.
    return days + day - 1;
}

constexpr std::int64_t kTicksPerSecond = 10'000'000;

}  // namespace

std::int64_t LocalClock::Ticks(int year, int month, int day, int hour, int minute, int second, std::int64_t subTicks) {
    const std::int64_t seconds =
        DaysFromCivilStart(year, month, day) * 86400 + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
    return seconds * kTicksPerSecond + subTicks;
}

std::int64_t LocalClock::TicksNow() {
    return TicksAt(std::chrono::system_clock::now());
}

std::int64_t LocalClock::TicksAt(std::chrono::system_clock::time_point instant) {
    // The whole second at or below the instant, so the fraction never goes negative before 1970.
    const auto second = std::chrono::floor<std::chrono::seconds>(instant);
    const std::time_t t = std::chrono::system_clock::to_time_t(second);
    std::tm local{};
    localtime_r(&t, &local);
    // Nanoseconds to ticks of 100 ns, rounded down; the result stays below kTicksPerSecond.
    const auto sub = std::chrono::duration_cast<std::chrono::nanoseconds>(instant - second).count() / 100;
    // The C library counts tm_year from 1900 and tm_mon from 0.
    return Ticks(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, sub);
}

}  // namespace plat
