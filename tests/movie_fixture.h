#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly::test {

// A box of an ISO base media file: its size, its type, its content.
std::string Atom(std::string_view type, std::string_view content);

// Seconds since 1970 as a movie header counts them (since 1904).
std::uint64_t Since1904(std::int64_t secondsSince1970);

// A movie as a device writes it, built from its boxes: an 'ftyp' box of
// these brands (the major one first), a 'moov' box with a movie header of
// that creation time (the wall-clock fields counted as if they were UTC)
// followed by movieExtra, then topExtra and a little media data.
struct MovieParts {
    std::string brands = "isom";
    std::int64_t headerSeconds = 0;
    std::string movieExtra;
    std::string topExtra;
};
std::string MovieFile(const MovieParts& parts);

// A 'udta' box holding an empty box of that type (a maker's mark).
std::string UserDataMark(std::string_view type);

// A 'uuid' box of these sixteen bytes, with content after them.
std::string UuidBox(std::string_view uuid, std::string_view content = {});

// A 'meta' box with Apple's com.apple.quicktime.creationdate among its keys
// (behind another key), holding date; as an MP4 writes it (four bytes of
// version and flags first) when fullBox.
std::string AppleCreationDate(std::string_view date, bool fullBox = false);

}  // namespace tessaly::test
