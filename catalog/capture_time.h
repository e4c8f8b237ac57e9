#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "time_basis.h"

namespace tessaly {

// A capture time as a file records it: the wall-clock time of the camera
// and, where the file says so, its offset from UTC.
struct CaptureStamp {
    std::int64_t wallSeconds = 0;    // the date and time fields counted as if they were UTC
    std::int32_t nanoseconds = 0;    // the sub-seconds, 0 to 999,999,999
    std::int32_t offsetMinutes = 0;  // east of UTC; meaningful only with hasOffset
    bool hasOffset = false;          // without one the time is local time
    // Recorded, unless the time is a movie header's, read by its maker's habit.
    TimeBasis basis = TimeBasis::Recorded;
    bool movie = false;  // the time a movie records, not a picture's EXIF

    friend bool operator==(const CaptureStamp&, const CaptureStamp&) = default;
};

// An EXIF date and time, "YYYY:MM:DD hh:mm:ss" (also with '-' or '/' in the
// date, or 'T' before the time). No value for a blank or zero time, or a date
// or time the calendar does not have.
std::optional<CaptureStamp> ParseExifDateTime(std::string_view text);

// EXIF sub-second digits as nanoseconds: "25" is a quarter of a second. Blanks
// before the digits are skipped; digits beyond the ninth are dropped.
std::int32_t ParseSubSeconds(std::string_view text);

// An EXIF time offset, "+09:00" or "-05:30", in minutes east of UTC.
std::optional<std::int32_t> ParseTimeOffset(std::string_view text);

// Turns the wall-clock times of one pass over many files into instants, in
// the time zone in effect (TZ, as tzset() last read it). A local time the
// clocks showed twice is the earlier instant; one they skipped is read with
// the offset in force before. It remembers the last two days it found
// without a change of the clocks, so pictures of the same days cost no
// look-up of the time zone; use one per pass and per thread.
class LocalTime {
public:
    // The instant, in seconds, at which local time showed `wall` (the date
    // and time fields counted as if they were UTC).
    std::optional<std::int64_t> Instant(std::int64_t wall);

private:
    bool m_known = false;
    std::int64_t m_from = 0;  // instants m_from to m_to all have m_offset
    std::int64_t m_to = 0;
    std::int64_t m_offset = 0;
};

// The instant of a stamp in nanoseconds since 1970 UTC: by its offset, or as
// local time (see LocalTime). No value beyond the range of the catalog's
// instants.
std::optional<std::int64_t> CaptureInstant(const CaptureStamp& stamp, LocalTime& local);
std::optional<std::int64_t> CaptureInstant(const CaptureStamp& stamp);

// The camera a picture names in its EXIF data: Make, Model and
// BodySerialNumber, each as printable ASCII with the blanks around it
// removed (any other byte becomes '?'), empty where the file names none.
struct CameraName {
    std::string make;
    std::string model;
    std::string serial;

    friend bool operator==(const CameraName&, const CameraName&) = default;
};

// What a file records about its capture: the time, and the camera.
struct CaptureRecord {
    std::optional<CaptureStamp> stamp;
    CameraName camera;
};

// Reads the capture time an open file records: EXIF DateTimeOriginal with its
// sub-seconds and offset, else DateTimeDigitized with theirs, from a JPEG, a
// TIFF or a TIFF-based raw file (CR2, NEF, ARW, DNG, ORF, RW2, PEF), read
// through libexiv2; from a HEIF or AVIF picture (libexiv2, else libheif), a
// CR3 (libexiv2, else LibRaw) or a RAF (its embedded JPEG's EXIF, else
// LibRaw); or the time of a QuickTime or MP4 movie (see ReadMovieStamp). No
// value for a file that records none, any other kind of file, or a file that
// cannot be read or is damaged; never throws.
std::optional<CaptureStamp> ReadCaptureStamp(int fd);

// The same, with the camera the picture names (see CameraName). Movies and
// raw files read through LibRaw name none here.
CaptureRecord ReadCaptureRecord(int fd);

// An instant as "YYYY/MM/DD hh:mm:ss" in local time, as the modification time
// is shown, with the fraction of a second (up to milliseconds) when there is one.
std::string FormatInstant(std::int64_t nanoseconds);

}  // namespace tessaly
