// Local-time ticks of an instant, in several time zones (POSIX TZ rules, no zone files needed).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/LocalClock.h"

namespace {

using std::chrono::seconds;
using std::chrono::system_clock;

// A tick is 100 ns, so ten million of them make a second.
constexpr std::int64_t kTicksPorSegundo = 10'000'000;
constexpr std::int64_t kTicksPorHora = 3600 * kTicksPorSegundo;
// 1970-01-01 00:00 counted from 0001-01-01 00:00.
constexpr std::int64_t kEpoca = 621'355'968'000'000'000;

// Sets TZ for one test and puts the old value back.
class ZonaHoraria {
public:
    // The old value is read before Poner overwrites it. If TZ was absent, previa_ stays empty,
    // which the destructor tells apart from a TZ that was set.
    explicit ZonaHoraria(const char* tz) {
        if (const char* old = std::getenv("TZ")) {  // NOLINT(concurrency-mt-unsafe)
            // Copied into a string because setenv may change or free the storage getenv points to.
            previa_ = old;
        }
        Poner(tz);
    }
    ZonaHoraria(const ZonaHoraria&) = delete;
    ZonaHoraria& operator=(const ZonaHoraria&) = delete;
    // Runs also when an ASSERT leaves the test early, so the zone does not leak into later tests.
    ~ZonaHoraria() {
        if (previa_) {
            Poner(previa_->c_str());
        } else {
            unsetenv("TZ");  // NOLINT(concurrency-mt-unsafe)
            tzset();
        }
    }

private:
    // The 1 lets setenv replace an existing value. tzset must follow it, since the C library's
    // reentrant conversions need not read TZ again by themselves.
    static void Poner(const char* tz) {
        setenv("TZ", tz, 1);  // NOLINT(concurrency-mt-unsafe)
        tzset();
    }
    std::optional<std::string> previa_;
};

system_clock::time_point Unix(std::int64_t s) {
    return system_clock::time_point(seconds(s));
}

struct Caso {
    const char* tz;
    std::int64_t unix;
    std::int64_t esperado;
};

// A POSIX TZ offset is what must be added to local time to reach UTC, so its sign looks reversed:
// CET-1 is one hour ahead. In the winter row 07:40 UTC becomes 08:40 there, and in the EST5EDT row
// 02:40.
TEST(LocalClockZones, AnInstantCountsInTheLocalTimeOfTheZone) {
    // 2026-12-23 07:40:00 UTC and 2026-07-01 12:00:00 UTC.
    constexpr std::int64_t kInvierno = 1'798'011'600;
    constexpr std::int64_t kVerano = 1'782'907'200;
    // Worked out before a zone of the table is set: Ticks has to count the given fields as they
    // stand, with no zone applied.
    const std::int64_t invierno = plat::LocalClock::Ticks(2026, 12, 23, 7, 40, 0, 0);
    const std::int64_t verano = plat::LocalClock::Ticks(2026, 7, 1, 12, 0, 0, 0);
    const Caso casos[] = {
        {"UTC0", 0, kEpoca},
        {"UTC0", kInvierno, invierno},
        {"CET-1CEST,M3.5.0,M10.5.0/3", kInvierno, invierno + kTicksPorHora},
        {"CET-1CEST,M3.5.0,M10.5.0/3", kVerano, verano + 2 * kTicksPorHora},
        {"EST5EDT,M3.2.0,M11.1.0", kInvierno, invierno - 5 * kTicksPorHora},
        {"EST5EDT,M3.2.0,M11.1.0", kVerano, verano - 4 * kTicksPorHora},
        {"IST-5:30", kInvierno, invierno + 5 * kTicksPorHora + kTicksPorHora / 2},
        // Southern summer: thirteen hours ahead in December.
        {"NZST-12NZDT,M9.5.0,M4.1.0/3", kInvierno, invierno + 13 * kTicksPorHora},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tz) + " at " + std::to_string(c.unix));
        // Lives for one pass of the loop, so each row starts from the TZ the process had.
        const ZonaHoraria zona(c.tz);
        EXPECT_EQ(plat::LocalClock::TicksAt(Unix(c.unix)), c.esperado);
    }
}

TEST(LocalClockZones, KnownDatesOfTheCalendar) {
    const ZonaHoraria zona("UTC0");
    // A leap day, the day after it, and a century that is not a leap year.
    EXPECT_EQ(plat::LocalClock::TicksAt(Unix(1'709'208'000)), 638'448'048'000'000'000);  // 2024-02-29 12:00
    EXPECT_EQ(plat::LocalClock::TicksAt(Unix(1'709'294'400)) - plat::LocalClock::TicksAt(Unix(1'709'208'000)),
              24 * kTicksPorHora);
    // 2100 is divisible by 100 but not by 400, so 1 March comes one day after 28 February. In 2000
    // there is a 29th between them.
    EXPECT_EQ(plat::LocalClock::Ticks(2100, 3, 1, 0, 0, 0, 0) - plat::LocalClock::Ticks(2100, 2, 28, 0, 0, 0, 0),
              24 * kTicksPorHora);
    EXPECT_EQ(plat::LocalClock::Ticks(2000, 3, 1, 0, 0, 0, 0) - plat::LocalClock::Ticks(2000, 2, 28, 0, 0, 0, 0),
              48 * kTicksPorHora);
}

TEST(LocalClockZones, FractionsOfASecondAreKeptInHundredNanosecondSteps) {
    const ZonaHoraria zona("UTC0");
    // 123,456 us and 789 ns are 123,456,789 ns, or 1,234,567 whole ticks; the last 89 ns are
    // dropped.
    const auto t = Unix(1'798'011'600) + std::chrono::microseconds(123'456) + std::chrono::nanoseconds(789);
    EXPECT_EQ(plat::LocalClock::TicksAt(t), plat::LocalClock::Ticks(2026, 12, 23, 7, 40, 0, 1'234'567));
    // Before 1970 the fraction still counts forward from the whole second below.
    const auto antes = Unix(-1) + std::chrono::milliseconds(500);
    // Half a second before the epoch is second -1 plus 5,000,000 ticks. Rounding the seconds
    // toward zero would pick second 0 instead.
    EXPECT_EQ(plat::LocalClock::TicksAt(antes), kEpoca - kTicksPorSegundo / 2);
}

}  // namespace
