#pragma once

#include <QLocale>
#include <QString>

#include <string_view>

namespace tessaly {

// How the list writes a time in `locale`: the locale's short date with the
// year in full, and the time of day to the second, its hours in two digits on
// a 24-hour clock ("yyyy/MM/dd HH:mm:ss" in Japanese, "M/d/yyyy h:mm:ss AP"
// in American English).
[[nodiscard]] QString ListTimeFormat(const QLocale& locale);

// A time the catalog holds as "yyyy/MM/dd HH:mm:ss" (a capture time perhaps
// with ".mmm" after it, and perhaps the offset of the clock it was shown in,
// " -06:00"), written for the user in the default locale (the program's
// language); any other text as it is.
[[nodiscard]] QString ShownTime(std::string_view time);

}  // namespace tessaly
