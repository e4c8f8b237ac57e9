#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessaly::test {

// Puts the process in another time zone (a TZ value) for the life of the
// object, and back again afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_saved;
};

// Central European time with its daylight saving time, written out so that
// no time zone database is needed: CEST (+02:00) from the last Sunday of
// March, 02:00, to the last Sunday of October, 03:00, when the clocks go back
// to CET (+01:00).
inline constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// Seconds since 1970 of a UTC date and time.
[[nodiscard]] std::int64_t Utc(int year, int month, int day, int hour, int minute = 0,
                               int second = 0);

}  // namespace tessaly::test
