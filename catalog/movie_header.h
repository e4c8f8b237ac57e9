#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "capture_time.h"
#include "time_basis.h"

namespace tessaly {

// Whether a file that begins with these bytes is an ISO base media file
// (MP4, MOV, 3GP and the like): a box whose type names one of the boxes such
// a file starts with.
bool LooksLikeMovie(std::span<const unsigned char> head);

// The creation time that the movie header ('mvhd' inside the top-level
// 'moov' box) of an ISO base media file records, in seconds since 1970 UTC.
// No value when the file has no movie header, records 0 (no time), or cannot
// be read; the header may lie anywhere in the file, before or after the
// media data, and only box headers are read on the way to it.
std::optional<std::int64_t> ReadMovieCreationTime(int fd);

// The marks by which a movie tells who wrote it: the brands of its 'ftyp'
// box, the types of the boxes in its 'moov/udta' box, and the uuids of its
// 'uuid' boxes at the top and in 'moov'.
struct MovieMarks {
    std::vector<std::array<char, 4>> brands;
    std::vector<std::array<char, 4>> userData;
    std::vector<std::array<unsigned char, 16>> uuids;
};

// One entry of the rule of movie makers: a file with this mark writes its
// header time in UTC or in local time.
struct MakerRule {
    enum class Where : std::uint8_t { Brand, UserData, Uuid };
    Where where;
    std::string_view mark;  // four characters, or sixteen bytes of a uuid
    TimeBasis basis;        // HeaderUtc or HeaderLocal
    const char* maker;
};

// The rule, in the order it is tried: the first entry whose mark a file
// has decides.
std::span<const MakerRule> MakerRules();

// How the header time of a movie with these marks is read: by the first
// entry of the rule it matches, else as UTC, as the file format says.
TimeBasis HeaderBasisOf(const MovieMarks& marks);

// What a movie file records about the moment it was made.
struct MovieTimes {
    std::optional<std::int64_t> header;  // the movie header's time, seconds counted as UTC
    // A date the file carries with its offset: Apple's
    // com.apple.quicktime.creationdate, or an XMP or XML date with an offset.
    std::optional<CaptureStamp> zoned;
    MovieMarks marks;
};

// Reads what a movie records; only the boxes that may hold it are read.
MovieTimes ReadMovieTimes(int fd);

// The capture time of a movie: its own date with offset where it carries
// one, else its header time read by its maker's habit (basis HeaderUtc or
// HeaderLocal). No value when it records neither.
std::optional<CaptureStamp> ReadMovieStamp(int fd);

// A capture time read the way the user chose for movie header times; any
// other time is returned as it is.
CaptureStamp WithVideoTime(CaptureStamp stamp, VideoTime choice);

// An ISO 8601 date and time with its offset ("2024-05-01T19:00:00+09:00",
// "+0900", "Z"), with an optional fraction of a second. No value without an
// offset, or for a date the calendar does not have.
std::optional<CaptureStamp> ParseZonedDateTime(std::string_view text);

}  // namespace tessaly
