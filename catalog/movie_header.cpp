#include "movie_header.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "read_at.h"

namespace tessaly {
namespace {

// Movie times count seconds from 1904-01-01 00:00 UTC.
constexpr std::int64_t kSeconds1904To1970 = 2082844800;

// A file holds boxes within boxes; a damaged one could announce any number.
constexpr int kMaxBoxesPerLevel = 4096;

std::uint64_t BigEndian(const unsigned char* bytes, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

bool IsType(const unsigned char* type, std::string_view name) {
    return std::memcmp(type, name.data(), 4) == 0;
}

struct Box {
    std::int64_t contentStart;
    std::int64_t end;
};

// Visits the boxes of one level, from `start` to `end`, as far as they can
// be told apart, until visit returns false; a box that cannot be (smaller
// than its header, larger than what holds it) ends the walk rather than be
// guessed at. A box of size 0 runs to the end of what holds it.
template <typename Visit>
void VisitBoxes(int fd, std::int64_t start, std::int64_t end, const Visit& visit) {
    std::int64_t at = start;
    for (int boxes = 0; boxes < kMaxBoxesPerLevel && end - at >= 8; ++boxes) {
        unsigned char header[16];
        if (ReadAt(fd, at, header, 8) != 8) {
            return;
        }
        std::int64_t size = static_cast<std::int64_t>(BigEndian(header, 4));
        std::int64_t headerSize = 8;
        if (size == 1) {
            if (end - at < 16 || ReadAt(fd, at + 8, header + 8, 8) != 8) {
                return;
            }
            const std::uint64_t large = BigEndian(header + 8, 8);
            if (large > static_cast<std::uint64_t>(end - at)) {
                return;
            }
            size = static_cast<std::int64_t>(large);
            headerSize = 16;
        } else if (size == 0) {
            size = end - at;
        }
        if (size < headerSize || size > end - at) {
            return;
        }
        std::array<char, 4> type{};
        std::memcpy(type.data(), header + 4, 4);
        if (!visit(type, Box{at + headerSize, at + size})) {
            return;
        }
        at += size;
    }
}

// Finds the box of that type among the boxes from `start` to `end`.
std::optional<Box> FindBox(int fd, std::int64_t start, std::int64_t end, std::string_view type) {
    std::optional<Box> found;
    VisitBoxes(fd, start, end, [&](const std::array<char, 4>& boxType, const Box& box) {
        if (IsType(reinterpret_cast<const unsigned char*>(boxType.data()), type)) {
            found = box;
            return false;
        }
        return true;
    });
    return found;
}

// Metadata boxes are small; a larger one is no metadata worth reading.
constexpr std::int64_t kMaxMetadataBytes = 256 * 1024;
// What one file may make the reader read of its metadata boxes in all, so
// that a file of many such boxes costs no more than a few.
constexpr std::int64_t kMaxMetadataTotal = 1024 * 1024;

// The content of a small box, or nothing; what it reads counts against `left`.
std::optional<std::string> ContentOf(int fd, const Box& box, std::int64_t& left) {
    const std::int64_t size = box.end - box.contentStart;
    if (size < 0 || size > kMaxMetadataBytes || size > left) {
        return std::nullopt;
    }
    left -= size;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (ReadAt(fd, box.contentStart, bytes.data(), bytes.size()) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

std::string_view TypeText(const std::array<char, 4>& type) {
    return {type.data(), type.size()};
}

// The uuid of XMP packets in ISO base media files.
constexpr unsigned char kXmpUuid[16] = {0xBE, 0x7A, 0xCF, 0xCB, 0x97, 0xA9, 0x42, 0xE8,
                                        0x9C, 0x71, 0x99, 0x94, 0x91, 0xE3, 0xAF, 0xAC};

// A date with its offset in XMP or XML text: xmp:CreateDate,
// exif:DateTimeOriginal or photoshop:DateCreated (as attribute or element),
// or the CreationDate element of the XML that some cameras write
// (<CreationDate value="..."/>).
std::optional<CaptureStamp> DateInText(std::string_view text) {
    static constexpr std::string_view kNames[] = {"exif:DateTimeOriginal", "xmp:CreateDate",
                                                  "photoshop:DateCreated", "CreationDate"};
    for (const std::string_view name : kNames) {
        for (std::size_t at = text.find(name); at != std::string_view::npos;
             at = text.find(name, at + 1)) {
            std::string_view rest = text.substr(at + name.size());
            for (const std::string_view lead : {"=\"", ">", " value=\""}) {
                if (rest.starts_with(lead)) {
                    const std::string_view value = rest.substr(lead.size());
                    const std::size_t stop = value.find_first_of("\"<");
                    if (auto stamp = ParseZonedDateTime(value.substr(0, stop))) {
                        return stamp;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// Apple's creation date: the 'keys' of a 'meta' box name each item of its
// 'ilst' by number; the item of com.apple.quicktime.creationdate holds the
// date as text ("2024-05-01T19:00:00+0900").
std::optional<CaptureStamp> AppleCreationDate(int fd, const Box& meta, std::int64_t& left) {
    // In a QuickTime file 'meta' holds boxes at once; in an MP4 file four
    // bytes of version and flags come first.
    std::int64_t first = meta.contentStart;
    unsigned char peek[8];
    if (ReadAt(fd, first, peek, 8) == 8 && BigEndian(peek, 4) == 0) {
        first += 4;
    }
    std::optional<std::string> keys;
    std::optional<std::string> items;
    VisitBoxes(fd, first, meta.end, [&](const std::array<char, 4>& type, const Box& box) {
        if (TypeText(type) == "keys") {
            keys = ContentOf(fd, box, left);
        } else if (TypeText(type) == "ilst") {
            items = ContentOf(fd, box, left);
        }
        return true;
    });
    if (!keys || !items || keys->size() < 8) {
        return std::nullopt;
    }
    const auto* k = reinterpret_cast<const unsigned char*>(keys->data());
    const std::uint64_t count = BigEndian(k + 4, 4);
    std::uint64_t wanted = 0;
    std::size_t at = 8;
    for (std::uint64_t index = 1; index <= count && keys->size() - at >= 8; ++index) {
        const std::uint64_t size = BigEndian(k + at, 4);
        if (size < 8 || size > keys->size() - at) {
            return std::nullopt;
        }
        if (std::string_view(*keys).substr(at + 8, size - 8) ==
            "com.apple.quicktime.creationdate") {
            wanted = index;
            break;
        }
        at += size;
    }
    if (wanted == 0) {
        return std::nullopt;
    }
    const auto* i = reinterpret_cast<const unsigned char*>(items->data());
    for (std::size_t item = 0; items->size() - item >= 8;) {
        const std::uint64_t size = BigEndian(i + item, 4);
        if (size < 8 || size > items->size() - item) {
            return std::nullopt;
        }
        if (BigEndian(i + item + 4, 4) == wanted) {
            // One 'data' box: its size, its type, a type of value (1 is UTF-8
            // text), a locale, then the value.
            const std::string_view data = std::string_view(*items).substr(item + 8, size - 8);
            if (data.size() < 16 || data.substr(4, 4) != "data") {
                return std::nullopt;
            }
            const std::uint64_t dataSize =
                BigEndian(reinterpret_cast<const unsigned char*>(data.data()), 4);
            if (dataSize < 16 || dataSize > data.size()) {
                return std::nullopt;
            }
            return ParseZonedDateTime(data.substr(16, dataSize - 16));
        }
        item += size;
    }
    return std::nullopt;
}

// Every 'meta' box may hold XML (Sony's, in an 'xml ' box) besides Apple's keys.
void ReadMeta(int fd, const Box& meta, MovieTimes& times, std::optional<CaptureStamp>& textDate,
              std::int64_t& left) {
    if (!times.zoned) {
        times.zoned = AppleCreationDate(fd, meta, left);
    }
    if (!textDate) {
        if (const std::optional<std::string> bytes = ContentOf(fd, meta, left)) {
            textDate = DateInText(*bytes);
        }
    }
}

std::optional<std::array<unsigned char, 16>> UuidOf(int fd, const Box& box) {
    std::array<unsigned char, 16> uuid{};
    if (box.end - box.contentStart < 16 || ReadAt(fd, box.contentStart, uuid.data(), 16) != 16) {
        return std::nullopt;
    }
    return uuid;
}

// Reads a 'uuid' box: its uuid is a mark, and an XMP packet may carry a date.
void ReadUuid(int fd, const Box& box, MovieTimes& times, std::optional<CaptureStamp>& textDate,
              std::int64_t& left) {
    const std::optional<std::array<unsigned char, 16>> uuid = UuidOf(fd, box);
    if (!uuid) {
        return;
    }
    times.marks.uuids.push_back(*uuid);
    if (!textDate && std::memcmp(uuid->data(), kXmpUuid, 16) == 0) {
        if (const std::optional<std::string> bytes = ContentOf(fd, box, left)) {
            textDate = DateInText(*bytes);
        }
    }
}

std::optional<std::int64_t> HeaderTime(int fd, const Box& header) {
    // A version byte, three bytes of flags, then the creation time: 32 bits
    // in version 0, 64 bits in version 1.
    unsigned char fields[12];
    const std::int64_t room = header.end - header.contentStart;
    if (room < 8 || ReadAt(fd, header.contentStart, fields, 1) != 1) {
        return std::nullopt;
    }
    const std::size_t width = fields[0] == 1 ? 8 : 4;
    if (fields[0] > 1 || room < static_cast<std::int64_t>(4 + width) ||
        ReadAt(fd, header.contentStart + 4, fields + 4, width) != width) {
        return std::nullopt;
    }
    const std::uint64_t created = BigEndian(fields + 4, width);
    // 0 is "not set"; beyond the 64-bit range of seconds no time is meant.
    if (created == 0 || created > (std::uint64_t{1} << 62)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(created) - kSeconds1904To1970;
}

using namespace std::string_view_literals;

// Where each entry comes from:
// - Canon writes its cameras' local time in the header; its MOV files carry
//   the boxes CNTH (thumbnail) and CNCV (codec version) in 'udta', and its
//   current MP4 files the uuid box 85c0b687-820f-11e0-8111-f4ce462b6a48 that
//   also holds a CR3 file's metadata.
// - Nikon's MOV files carry NCDT in 'udta' and hold local time.
// - Panasonic's carry PANA in 'udta' and hold local time.
// - GoPro's carry GPMF in 'udta' (the telemetry); the cameras know no zone
//   and write their clock's time.
// - Sony's XAVC files (brand XAVC, the uuid boxes PROF and USMT, the latter
//   holding MTDT) write UTC as the format says, and carry their date with
//   its offset in their XML.
constexpr MakerRule kMakerRules[] = {
    {MakerRule::Where::Uuid, "\x85\xc0\xb6\x87\x82\x0f\x11\xe0\x81\x11\xf4\xce\x46\x2b\x6a\x48"sv,
     TimeBasis::HeaderLocal, "Canon"},
    {MakerRule::Where::UserData, "CNTH"sv, TimeBasis::HeaderLocal, "Canon"},
    {MakerRule::Where::UserData, "CNCV"sv, TimeBasis::HeaderLocal, "Canon"},
    {MakerRule::Where::UserData, "NCDT"sv, TimeBasis::HeaderLocal, "Nikon"},
    {MakerRule::Where::UserData, "PANA"sv, TimeBasis::HeaderLocal, "Panasonic"},
    {MakerRule::Where::UserData, "GPMF"sv, TimeBasis::HeaderLocal, "GoPro"},
    {MakerRule::Where::Brand, "XAVC"sv, TimeBasis::HeaderUtc, "Sony"},
    {MakerRule::Where::Uuid, "PROF\x21\xd2\x4f\xce\xbb\x88\x69\x5c\xfa\xc9\xc7\x40"sv,
     TimeBasis::HeaderUtc, "Sony"},
    {MakerRule::Where::Uuid, "USMT\x21\xd2\x4f\xce\xbb\x88\x69\x5c\xfa\xc9\xc7\x40"sv,
     TimeBasis::HeaderUtc, "Sony"},
};

template <std::size_t N>
bool HasMark(const std::vector<std::array<char, N>>& marks, std::string_view mark) {
    return std::any_of(marks.begin(), marks.end(), [mark](const std::array<char, N>& one) {
        return std::string_view(one.data(), N) == mark;
    });
}

bool HasUuid(const std::vector<std::array<unsigned char, 16>>& uuids, std::string_view mark) {
    return mark.size() == 16 &&
           std::any_of(uuids.begin(), uuids.end(), [mark](const std::array<unsigned char, 16>& u) {
               return std::memcmp(u.data(), mark.data(), 16) == 0;
           });
}

}  // namespace

bool LooksLikeMovie(std::span<const unsigned char> head) {
    if (head.size() < 8) {
        return false;
    }
    static constexpr std::array<std::string_view, 7> kFirstBoxes = {"ftyp", "moov", "mdat", "wide",
                                                                    "free", "skip", "pnot"};
    for (const std::string_view type : kFirstBoxes) {
        if (IsType(head.data() + 4, type)) {
            return true;
        }
    }
    return false;
}

std::optional<std::int64_t> ReadMovieCreationTime(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    const std::optional<Box> movie = FindBox(fd, 0, st.st_size, "moov");
    if (!movie) {
        return std::nullopt;
    }
    const std::optional<Box> header = FindBox(fd, movie->contentStart, movie->end, "mvhd");
    return header ? HeaderTime(fd, *header) : std::nullopt;
}

std::span<const MakerRule> MakerRules() {
    return kMakerRules;
}

TimeBasis HeaderBasisOf(const MovieMarks& marks) {
    for (const MakerRule& rule : kMakerRules) {
        const bool has = rule.where == MakerRule::Where::Brand ? HasMark(marks.brands, rule.mark)
                         : rule.where == MakerRule::Where::Uuid
                             ? HasUuid(marks.uuids, rule.mark)
                             : HasMark(marks.userData, rule.mark);
        if (has) {
            return rule.basis;
        }
    }
    return TimeBasis::HeaderUtc;
}

MovieTimes ReadMovieTimes(int fd) {
    MovieTimes times;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return times;
    }
    std::optional<CaptureStamp> textDate;
    std::int64_t left = kMaxMetadataTotal;
    const auto readUserData = [&](const Box& userData) {
        VisitBoxes(fd, userData.contentStart, userData.end,
                   [&](const std::array<char, 4>& type, const Box& box) {
                       times.marks.userData.push_back(type);
                       if (TypeText(type) == "meta") {
                           ReadMeta(fd, box, times, textDate, left);
                       } else if (TypeText(type) == "XMP_" && !textDate) {
                           if (const std::optional<std::string> bytes = ContentOf(fd, box, left)) {
                               textDate = DateInText(*bytes);
                           }
                       }
                       return true;
                   });
    };
    const auto readMovie = [&](const Box& movie) {
        VisitBoxes(fd, movie.contentStart, movie.end,
                   [&](const std::array<char, 4>& type, const Box& box) {
                       const std::string_view name = TypeText(type);
                       if (name == "mvhd" && !times.header) {
                           times.header = HeaderTime(fd, box);
                       } else if (name == "udta") {
                           readUserData(box);
                       } else if (name == "meta") {
                           ReadMeta(fd, box, times, textDate, left);
                       } else if (name == "uuid") {
                           ReadUuid(fd, box, times, textDate, left);
                       }
                       return true;
                   });
    };
    bool movieRead = false;
    VisitBoxes(fd, 0, st.st_size, [&](const std::array<char, 4>& type, const Box& box) {
        const std::string_view name = TypeText(type);
        if (name == "ftyp") {
            // The major brand, a minor version, then the compatible brands.
            if (const std::optional<std::string> bytes = ContentOf(fd, box, left)) {
                for (std::size_t at = 0; at + 4 <= bytes->size(); at += at == 0 ? 8 : 4) {
                    std::array<char, 4> brand{};
                    std::memcpy(brand.data(), bytes->data() + at, 4);
                    times.marks.brands.push_back(brand);
                }
            }
        } else if (name == "moov" && !movieRead) {
            movieRead = true;
            readMovie(box);
        } else if (name == "uuid") {
            ReadUuid(fd, box, times, textDate, left);
        } else if (name == "meta") {
            ReadMeta(fd, box, times, textDate, left);
        }
        return true;
    });
    if (!times.zoned) {
        times.zoned = textDate;
    }
    return times;
}

std::optional<CaptureStamp> ReadMovieStamp(int fd) {
    const MovieTimes times = ReadMovieTimes(fd);
    if (times.zoned) {
        return times.zoned;
    }
    if (!times.header) {
        return std::nullopt;
    }
    CaptureStamp stamp;
    stamp.wallSeconds = *times.header;
    stamp.basis = HeaderBasisOf(times.marks);
    stamp.hasOffset = stamp.basis == TimeBasis::HeaderUtc;
    return stamp;
}

CaptureStamp WithVideoTime(CaptureStamp stamp, VideoTime choice) {
    if (stamp.basis == TimeBasis::Recorded || choice == VideoTime::Auto) {
        return stamp;
    }
    stamp.basis = choice == VideoTime::Utc ? TimeBasis::HeaderUtc : TimeBasis::HeaderLocal;
    stamp.hasOffset = choice == VideoTime::Utc;
    stamp.offsetMinutes = 0;
    return stamp;
}

std::optional<CaptureStamp> ParseZonedDateTime(std::string_view text) {
    std::optional<CaptureStamp> stamp = ParseExifDateTime(text);
    if (!stamp || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    std::string_view rest = text.substr(19);
    if (rest.starts_with('.') || rest.starts_with(',')) {
        rest.remove_prefix(1);
        std::size_t digits = 0;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
            ++digits;
        }
        stamp->nanoseconds = ParseSubSeconds(rest.substr(0, digits));
        rest.remove_prefix(digits);
    }
    if (rest == "Z") {
        stamp->hasOffset = true;
        return stamp;
    }
    // "+09:00" as EXIF writes it, or "+0900" as Apple's creation date does.
    char offset[6];
    if (rest.size() == 5) {
        std::memcpy(offset, rest.data(), 3);
        offset[3] = ':';
        std::memcpy(offset + 4, rest.data() + 3, 2);
    } else if (rest.size() == 6) {
        std::memcpy(offset, rest.data(), 6);
    } else {
        return std::nullopt;
    }
    const std::optional<std::int32_t> minutes = ParseTimeOffset({offset, sizeof offset});
    if (!minutes) {
        return std::nullopt;
    }
    stamp->offsetMinutes = *minutes;
    stamp->hasOffset = true;
    return stamp;
}

}  // namespace tessaly
