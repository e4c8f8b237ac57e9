/*
 * Switches the process to another time zone through TZ and restores the earlier state, unset
 * included; Utc converts its fields without using that zone.
 */
#include "time_zone.h"

#include <cstdlib>
#include <ctime>

namespace tessaly::test {

ScopedTimeZone::ScopedTimeZone(const char* zone) {
    if (const char* saved = std::getenv("TZ")) {
        m_saved = saved;
    }
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again, so that the change takes effect.
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    if (m_saved) {
        setenv("TZ", m_saved->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

std::int64_t Utc(int year, int month, int day, int hour, int minute, int second) {
    struct tm fields {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return timegm(&fields);
}

}  // namespace tessaly::test
