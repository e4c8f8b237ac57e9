#pragma once

#include <cstdint>
#include <optional>
#include <span>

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

}  // namespace tessaly
