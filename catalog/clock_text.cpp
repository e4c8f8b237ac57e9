/*
 * Turns an instant and its offset into date text, and a time source into a word. Both public
 * formatters go through ClockText and differ only in the marks they pass, so a change there alters
 * both forms. The two source functions switch over the same values and keep no state, so a new
 * source needs a case in each.
 */
#include "clock_text.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "date_folders.h"
#include "texts.h"

namespace tessaly {
namespace {

constexpr std::int64_t kNsPerSecond = 1000000000;

// The clock's date and time with date marks and a separator of its own, the
// fraction (up to milliseconds, without trailing zeros), then the offset
// with a separator before it.
std::string ClockText(std::int64_t instantNs, std::int32_t offsetSeconds, char dateMark,
                      char between, const char* beforeOffset) {
    const std::int64_t wall = WallOf(instantNs, offsetSeconds);
    std::int64_t seconds = wall / kNsPerSecond;
    std::int64_t fraction = wall % kNsPerSecond;
    // Division rounds toward zero, so a time before 1970 is floored here: a wall of -1 ns becomes
    // second -1 with fraction 999999999, shown as 23:59:59.999 of the day before.
    if (fraction < 0) {
        fraction += kNsPerSecond;
        --seconds;
    }
    const auto t = static_cast<time_t>(seconds);
    struct tm fields {};
    // The offset is already added, so the fields are read as UTC; local time would shift them
    // twice. A year that does not fit the fields gives an empty text.
    if (gmtime_r(&t, &fields) == nullptr) {
        return {};
    }
    char text[96];
    int length =
        std::snprintf(text, sizeof text, "%04d%c%02d%c%02d%c%02d:%02d:%02d", fields.tm_year + 1900,
                      dateMark, fields.tm_mon + 1, dateMark, fields.tm_mday, between,
                      fields.tm_hour, fields.tm_min, fields.tm_sec);
    std::string out(text, static_cast<std::size_t>(std::max(length, 0)));
    if (int millis = static_cast<int>(fraction / 1000000); millis > 0) {
        int digits = 3;
        // Ends because millis is above 0. The width keeps leading zeros: 50 ms becomes 5 with two
        // digits, ".05", and 120 ms gives ".12".
        while (millis % 10 == 0) {
            millis /= 10;
            --digits;
        }
        length = std::snprintf(text, sizeof text, ".%0*d", digits, millis);
        out.append(text, static_cast<std::size_t>(std::max(length, 0)));
    }
    // The sign is written apart, so the parts are split from the absolute value: -19800 gives 330
    // minutes, "-05:30".
    const int minutes = std::abs(offsetSeconds) / 60;
    length = std::snprintf(text, sizeof text, "%s%c%02d:%02d", beforeOffset,
                           offsetSeconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    out.append(text, static_cast<std::size_t>(std::max(length, 0)));
    return out;
}

}  // namespace

std::string FormatClockTime(std::int64_t instantNs, std::int32_t offsetSeconds) {
    return ClockText(instantNs, offsetSeconds, '/', ' ', " ");
}

std::string Rfc3339ClockTime(std::int64_t instantNs, std::int32_t offsetSeconds) {
    return ClockText(instantNs, offsetSeconds, '-', 'T', "");
}

std::string_view TimeSourceKey(TimeSource source) {
    switch (source) {
        case TimeSource::Exif:
            return "exif";
        case TimeSource::ExifOffset:
            return "exif-offset";
        case TimeSource::MovieOffset:
            return "movie-offset";
        case TimeSource::MovieUtc:
            return "movie-utc";
        case TimeSource::MovieLocal:
            return "movie-local";
        // Leaves the switch for the final return, which also answers a value outside the listed
        // ones.
        case TimeSource::FileTime:
            break;
    }
    return "file";
}

std::string TimeSourceText(TimeSource source) {
    switch (source) {
        case TimeSource::Exif:
            return Translate("CaptureClock", "EXIF（オフセットなし）");
        case TimeSource::ExifOffset:
            return Translate("CaptureClock", "EXIF（オフセット付き）");
        case TimeSource::MovieOffset:
            return Translate("CaptureClock", "動画（オフセット付き）");
        case TimeSource::MovieUtc:
            return Translate("CaptureClock", "動画（UTCとみなす）");
        case TimeSource::MovieLocal:
            return Translate("CaptureClock", "動画（現地時刻とみなす）");
        case TimeSource::FileTime:
            break;
    }
    return Translate("CaptureClock", "更新日時");
}

}  // namespace tessaly
