#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "time_basis.h"

namespace tessaly {

// A capture time in the clock it was shown in: "YYYY/MM/DD hh:mm:ss" as the
// modification time is shown, with the fraction of a second (up to
// milliseconds) when there is one, then the offset (" -06:00").
[[nodiscard]] std::string FormatClockTime(std::int64_t instantNs, std::int32_t offsetSeconds);

// The same as RFC 3339 gives it: "2021-02-13T11:03:00-06:00", with the
// fraction as above.
[[nodiscard]] std::string Rfc3339ClockTime(std::int64_t instantNs, std::int32_t offsetSeconds);

// Where a time came from, as a fixed word for scripts: "exif",
// "exif-offset", "movie-offset", "movie-utc", "movie-local", "file".
[[nodiscard]] std::string_view TimeSourceKey(TimeSource source);

// The same in the user's language.
[[nodiscard]] std::string TimeSourceText(TimeSource source);

}  // namespace tessaly
