#include "capture_time.h"

#include <exiv2/basicio.hpp>
#include <exiv2/bmffimage.hpp>
#include <exiv2/exif.hpp>
#include <exiv2/image.hpp>
#include <exiv2/types.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "folder_scan.h"
#include "heif_exif.h"
#include "metadata_library.h"
#include "movie_header.h"
#include "raf_header.h"
#include "raw_metadata.h"
#include "read_at.h"

namespace tessaly {
namespace {

constexpr std::int64_t kNanosPerSecond = 1000000000;
// The seconds an instant of the catalog can hold, with room for the fraction.
constexpr std::int64_t kMaxInstantSeconds =
    std::numeric_limits<std::int64_t>::max() / kNanosPerSecond - 1;

// What is read of every file first. A JPEG's EXIF segment starts within it
// (it comes first, and no segment is longer); a movie is told by its first box.
constexpr std::size_t kHeadBytes = 64 * 1024;
// What is read of a TIFF-based file, a HEIF file or a CR3 first: their EXIF
// data is written ahead of the image data. What lies beyond is not read this way.
constexpr std::size_t kTiffHeadBytes = 1024 * 1024;
// A damaged JPEG could chain segments without end.
constexpr int kMaxJpegSegments = 1024;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number written in text[from, from + count), all digits, or -1.
int Number(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (!IsDigit(text[i])) {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// The offset from UTC, in seconds, of local time at an instant.
std::optional<std::int64_t> OffsetAt(std::int64_t instant) {
    const auto time = static_cast<time_t>(instant);
    struct tm fields {};
    if (localtime_r(&time, &fields) == nullptr) {
        return std::nullopt;
    }
    return fields.tm_gmtoff;
}

// --- Reading EXIF --------------------------------------------------------------

bool StartsWith(std::span<const unsigned char> bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() &&
           std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

bool IsJpeg(std::span<const unsigned char> head) {
    return head.size() >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
}

// TIFF, and the raw formats built on it: CR2, NEF, ARW, DNG and PEF carry
// TIFF's own header, ORF and RW2 one of their own.
bool IsTiffBased(std::span<const unsigned char> head) {
    using namespace std::string_view_literals;
    for (const std::string_view magic :
         {"II*\0"sv, "MM\0*"sv, "IIRO"sv, "IIRS"sv, "MMOR"sv, "IIU\0"sv}) {
        if (StartsWith(head, magic)) {
            return true;
        }
    }
    return false;
}

// The stills kept in ISO base media files, told by the brands of their
// 'ftyp' box: HEIF and AVIF pictures, and Canon's CR3.
enum class BoxedStill { None, Heif, Cr3 };

BoxedStill BoxedStillOf(std::span<const unsigned char> head) {
    using namespace std::string_view_literals;
    if (head.size() < 16 || std::memcmp(head.data() + 4, "ftyp", 4) != 0) {
        return BoxedStill::None;
    }
    const std::size_t boxSize =
        (std::size_t{head[0]} << 24) | (head[1] << 16) | (head[2] << 8) | std::size_t{head[3]};
    const auto brandAt = [&head](std::size_t at) {
        return std::string_view(reinterpret_cast<const char*>(head.data()) + at, 4);
    };
    if (brandAt(8) == "crx "sv) {
        return BoxedStill::Cr3;
    }
    // The major brand, then the compatible ones after the minor version.
    for (std::size_t at = 8; at + 4 <= std::min(boxSize, head.size()); at += at == 8 ? 8 : 4) {
        for (const std::string_view brand : {"mif1"sv, "mif2"sv, "msf1"sv, "heic"sv, "heix"sv,
                                             "heim"sv, "heis"sv, "avif"sv, "avis"sv}) {
            if (brandAt(at) == brand) {
                return BoxedStill::Heif;
            }
        }
    }
    return BoxedStill::None;
}

// The TIFF data of the EXIF segment (APP1 beginning "Exif\0\0") of the JPEG
// that starts at `start` in the file: a view into `head`, the file's first
// bytes, or into `spill` when the segment lies past it. Empty when the JPEG
// has none before its image data.
std::span<const unsigned char> ExifSegment(int fd, std::span<const unsigned char> head,
                                           std::vector<unsigned char>& spill,
                                           std::int64_t start = 0) {
    // Bytes at an offset, from the head where it holds them.
    unsigned char far[10];
    const auto bytesAt = [&](std::int64_t offset, std::size_t count) -> const unsigned char* {
        if (offset + static_cast<std::int64_t>(count) <= static_cast<std::int64_t>(head.size())) {
            return head.data() + offset;
        }
        return ReadAt(fd, offset, far, count) == count ? far : nullptr;
    };
    const unsigned char* opening = bytesAt(start, 3);
    if (opening == nullptr || opening[0] != 0xFF || opening[1] != 0xD8 || opening[2] != 0xFF) {
        return {};
    }
    std::int64_t at = start + 2;
    for (int segments = 0; segments < kMaxJpegSegments; ++segments) {
        const unsigned char* marker = bytesAt(at, 2);
        if (marker == nullptr || marker[0] != 0xFF) {
            return {};
        }
        const unsigned char kind = marker[1];
        if (kind == 0xFF) {
            at += 1;  // a fill byte before the marker
            continue;
        }
        if (kind == 0xD8 || kind == 0x01 || (kind >= 0xD0 && kind <= 0xD7)) {
            at += 2;  // markers without a length
            continue;
        }
        if (kind == 0xDA || kind == 0xD9) {
            return {};  // the image data begins: no EXIF came before it
        }
        const unsigned char* length = bytesAt(at + 2, 2);
        if (length == nullptr) {
            return {};
        }
        const std::int64_t size = (length[0] << 8) | length[1];
        if (size < 2) {
            return {};
        }
        if (kind == 0xE1 && size >= 8) {
            const unsigned char* name = bytesAt(at + 4, 6);
            if (name != nullptr && std::memcmp(name, "Exif\0\0", 6) == 0) {
                const std::int64_t data = at + 10;
                const auto count = static_cast<std::size_t>(size - 8);
                if (data + static_cast<std::int64_t>(count) <=
                    static_cast<std::int64_t>(head.size())) {
                    return head.subspan(static_cast<std::size_t>(data), count);
                }
                // A segment cut short by the end of the file gives what it holds.
                spill.resize(count);
                spill.resize(ReadAt(fd, data, spill.data(), count));
                return spill;
            }
        }
        at += 2 + size;
    }
    return {};
}

// The tags of one capture time: the date and time, its sub-seconds, its offset.
struct TimeTags {
    std::uint16_t dateTime;
    std::uint16_t subSeconds;
    std::uint16_t offset;
};
constexpr TimeTags kOriginal = {0x9003, 0x9291, 0x9011};
constexpr TimeTags kDigitized = {0x9004, 0x9292, 0x9012};
// The tags that name the camera.
constexpr std::uint16_t kMake = 0x010F;
constexpr std::uint16_t kModel = 0x0110;
constexpr std::uint16_t kBodySerial = 0xA431;
// More than any camera names itself with.
constexpr std::size_t kMaxCameraText = 64;

// A camera's text as it is shown: printable ASCII, trimmed, not too long.
std::string CameraText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    std::string out(text.substr(0, kMaxCameraText));
    for (char& c : out) {
        if (c < 0x20 || c > 0x7E) {
            c = '?';
        }
    }
    return out;
}

// The texts of the time and camera tags as the EXIF directory holds them; the EXIF
// directory's own before the same tag in the image's first directory, where
// some TIFF writers put it.
class TimeTexts {
public:
    explicit TimeTexts(const Exiv2::ExifData& exif) {
        const MetadataGroups& groups = MetadataLibraryGroups();
        for (const Exiv2::Exifdatum& datum : exif) {
            const int ifd = datum.ifdId();
            const int rank = ifd == groups.exif ? 0 : (ifd == groups.image ? 1 : -1);
            if (rank < 0) {
                continue;
            }
            for (std::size_t i = 0; i < kTags.size(); ++i) {
                if (datum.tag() == kTags[i] && m_rank[i] > rank) {
                    m_texts[i] = TextOf(datum);
                    m_rank[i] = rank;
                }
            }
        }
    }

    // The text of a tag, empty when neither directory holds it.
    [[nodiscard]] const std::string& Of(std::uint16_t tag) const {
        for (std::size_t i = 0; i < kTags.size(); ++i) {
            if (kTags[i] == tag) {
                return m_texts[i];
            }
        }
        return m_texts[0];  // not reached: every tag asked for is in kTags
    }

private:
    // The characters of a text value up to its end or its first NUL; a value
    // of another type gives no text.
    static std::string TextOf(const Exiv2::Exifdatum& datum) {
        if (datum.typeId() != Exiv2::asciiString) {
            return {};
        }
        std::string text(static_cast<std::size_t>(datum.size()), '\0');
        datum.copy(reinterpret_cast<Exiv2::byte*>(text.data()), Exiv2::littleEndian);
        text.resize(std::min(text.size(), text.find('\0')));
        return text;
    }

    static constexpr std::array<std::uint16_t, 9> kTags = {kOriginal.dateTime,
                                                           kOriginal.subSeconds,
                                                           kOriginal.offset,
                                                           kDigitized.dateTime,
                                                           kDigitized.subSeconds,
                                                           kDigitized.offset,
                                                           kMake,
                                                           kModel,
                                                           kBodySerial};
    std::array<std::string, 9> m_texts;
    std::array<int, 9> m_rank = {2, 2, 2, 2, 2, 2, 2, 2, 2};
};

CaptureRecord RecordOf(const Exiv2::ExifData& exif) {
    const TimeTexts texts(exif);
    CaptureRecord record;
    record.camera = {CameraText(texts.Of(kMake)), CameraText(texts.Of(kModel)),
                     CameraText(texts.Of(kBodySerial))};
    for (const TimeTags& tags : {kOriginal, kDigitized}) {
        std::optional<CaptureStamp> stamp = ParseExifDateTime(texts.Of(tags.dateTime));
        if (!stamp) {
            continue;
        }
        stamp->nanoseconds = ParseSubSeconds(texts.Of(tags.subSeconds));
        if (const std::optional<std::int32_t> offset = ParseTimeOffset(texts.Of(tags.offset))) {
            stamp->offsetMinutes = *offset;
            stamp->hasOffset = true;
        }
        record.stamp = stamp;
        break;
    }
    return record;
}

CaptureRecord RecordOfExifData(std::span<const unsigned char> tiff) {
    if (tiff.empty() || tiff.size() > std::numeric_limits<std::uint32_t>::max()) {
        return {};
    }
    Exiv2::ExifData exif;
    Exiv2::ExifParser::decode(exif, tiff.data(), static_cast<std::uint32_t>(tiff.size()));
    return RecordOf(exif);
}

CaptureRecord RecordOfTiffFile(std::span<const unsigned char> head) {
    auto image = Exiv2::ImageFactory::open(head.data(), static_cast<long>(head.size()));
    if (image.get() == nullptr) {
        return {};
    }
    image->readMetadata();
    return RecordOf(image->exifData());
}

// What libexiv2 finds in the first part of an ISO base media file, read as
// such without asking every other format whether it is one; a file it cannot
// make out there records nothing for it, and is left to the other readers.
CaptureRecord RecordOfBoxes(std::span<const unsigned char> head) {
    try {
        // libexiv2 0.27 hands its reader over in a std::auto_ptr, which
        // C++20 compilers mark as deprecated; nothing else here uses one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        auto image = Exiv2::newBmffInstance(
            Exiv2::BasicIo::AutoPtr(new Exiv2::MemIo(head.data(), static_cast<long>(head.size()))),
            false);
#pragma GCC diagnostic pop
        if (image.get() == nullptr) {
            return {};
        }
        image->readMetadata();
        return RecordOf(image->exifData());
    } catch (...) {
        return {};
    }
}

// A buffer per thread for the beginning of each file, given out without
// clearing: only what was read into it is looked at.
std::span<unsigned char> Buffer(std::size_t size) {
    thread_local std::unique_ptr<unsigned char[]> buffer;
    thread_local std::size_t capacity = 0;
    if (capacity < size) {
        buffer.reset(new unsigned char[size]);
        capacity = size;
    }
    return {buffer.get(), size};
}

// The first kTiffHeadBytes of a file whose first kHeadBytes are `head`.
std::span<const unsigned char> LongHead(int fd, std::span<const unsigned char> head) {
    if (head.size() < kHeadBytes) {
        return head;  // the whole file
    }
    const std::span<unsigned char> buffer = Buffer(kTiffHeadBytes);  // a new one: read again
    return buffer.first(ReadAt(fd, 0, buffer.data(), buffer.size()));
}

CaptureRecord ReadRecord(int fd) {
    const std::span<unsigned char> buffer = Buffer(kHeadBytes);
    const std::span<const unsigned char> head =
        buffer.first(ReadAt(fd, 0, buffer.data(), buffer.size()));
    if (IsJpeg(head)) {
        std::vector<unsigned char> spill;
        return RecordOfExifData(ExifSegment(fd, head, spill));
    }
    if (IsTiffBased(head)) {
        return RecordOfTiffFile(LongHead(fd, head));
    }
    if (const std::optional<RafJpeg> raf = RafJpegOf(head)) {
        std::vector<unsigned char> spill;
        CaptureRecord record = RecordOfExifData(ExifSegment(fd, head, spill, raf->offset));
        if (!record.stamp) {
            record.stamp = ReadRawStamp(fd);
        }
        return record;
    }
    if (const BoxedStill still = BoxedStillOf(head); still != BoxedStill::None) {
        // libexiv2 reads the files of phones and cameras, where the EXIF
        // comes early; libheif and LibRaw find what lies further on, and
        // what libexiv2 cannot place.
        const CaptureRecord boxes = RecordOfBoxes(LongHead(fd, head));
        if (boxes.stamp) {
            return boxes;
        }
        CaptureRecord record = still == BoxedStill::Heif ? RecordOfExifData(ReadHeifExif(fd))
                                                         : CaptureRecord{ReadRawStamp(fd), {}};
        if (record.camera == CameraName{}) {
            record.camera = boxes.camera;
        }
        return record;
    }
    if (LooksLikeMovie(head)) {
        std::optional<CaptureStamp> stamp = ReadMovieStamp(fd);
        if (stamp) {
            stamp->movie = true;
        }
        return {stamp, {}};
    }
    return {};
}

}  // namespace

std::optional<CaptureStamp> ParseExifDateTime(std::string_view text) {
    if (text.size() < 19) {
        return std::nullopt;
    }
    const auto dateMark = [&text](std::size_t at) {
        return text[at] == ':' || text[at] == '-' || text[at] == '/';
    };
    if (!dateMark(4) || !dateMark(7) || (text[10] != ' ' && text[10] != 'T') || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const int year = Number(text, 0, 4);
    const int month = Number(text, 5, 2);
    const int day = Number(text, 8, 2);
    const int hour = Number(text, 11, 2);
    const int minute = Number(text, 14, 2);
    const int second = Number(text, 17, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;  // blanks and "0000:00:00 00:00:00" end here too
    }
    struct tm fields {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    CaptureStamp stamp;
    stamp.wallSeconds = timegm(&fields);
    return stamp;
}

std::int32_t ParseSubSeconds(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    std::int32_t value = 0;
    std::int32_t scale = 100000000;
    for (; at < text.size() && IsDigit(text[at]) && scale > 0; ++at, scale /= 10) {
        value += (text[at] - '0') * scale;
    }
    return value;
}

std::optional<std::int32_t> ParseTimeOffset(std::string_view text) {
    if (text.size() < 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') {
        return std::nullopt;
    }
    const int hours = Number(text, 1, 2);
    const int minutes = Number(text, 4, 2);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) {
        return std::nullopt;
    }
    const std::int32_t offset = hours * 60 + minutes;
    return text[0] == '-' ? -offset : offset;
}

std::optional<std::int64_t> LocalTime::Instant(std::int64_t wall) {
    constexpr std::int64_t kDay = 86400;
    if (m_known) {
        const std::int64_t instant = wall - m_offset;
        if (instant >= m_from && instant <= m_to) {
            return instant;
        }
    }
    // The offsets in force a day before, at and a day after the time read
    // as UTC: any instant that showed it lies between.
    std::array<std::int64_t, 3> offsets{};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const std::optional<std::int64_t> offset =
            OffsetAt(wall + (static_cast<std::int64_t>(i) - 1) * kDay);
        if (!offset) {
            return std::nullopt;
        }
        offsets[i] = *offset;
    }
    if (offsets[0] == offsets[1] && offsets[1] == offsets[2]) {
        // The clocks did not change within those two days.
        m_known = true;
        m_from = wall - kDay;
        m_to = wall + kDay;
        m_offset = offsets[1];
        return wall - m_offset;
    }
    std::optional<std::int64_t> earliest;
    for (const std::int64_t offset : offsets) {
        const std::int64_t candidate = wall - offset;
        if (OffsetAt(candidate) == offset && (!earliest || candidate < *earliest)) {
            earliest = candidate;
        }
    }
    return earliest ? *earliest : wall - offsets[0];
}

std::optional<std::int64_t> CaptureInstant(const CaptureStamp& stamp) {
    LocalTime local;
    return CaptureInstant(stamp, local);
}

std::optional<std::int64_t> CaptureInstant(const CaptureStamp& stamp, LocalTime& local) {
    if (stamp.wallSeconds > kMaxInstantSeconds || stamp.wallSeconds < -kMaxInstantSeconds) {
        return std::nullopt;
    }
    std::int64_t seconds = 0;
    if (stamp.hasOffset) {
        seconds = stamp.wallSeconds - std::int64_t{stamp.offsetMinutes} * 60;
    } else if (const std::optional<std::int64_t> instant = local.Instant(stamp.wallSeconds)) {
        seconds = *instant;
    } else {
        return std::nullopt;
    }
    if (seconds > kMaxInstantSeconds || seconds < -kMaxInstantSeconds) {
        return std::nullopt;
    }
    return seconds * kNanosPerSecond + stamp.nanoseconds;
}

std::optional<CaptureStamp> ReadCaptureStamp(int fd) {
    return ReadCaptureRecord(fd).stamp;
}

CaptureRecord ReadCaptureRecord(int fd) {
    if (!PrepareMetadataLibrary()) {
        return {};
    }
    try {
        return ReadRecord(fd);
    } catch (...) {
        // libexiv2 throws on damaged files, and may throw anything: such a
        // file simply records no time.
        return {};
    }
}

std::string FormatInstant(std::int64_t nanoseconds) {
    std::int64_t seconds = nanoseconds / kNanosPerSecond;
    std::int64_t fraction = nanoseconds % kNanosPerSecond;
    if (fraction < 0) {
        fraction += kNanosPerSecond;
        --seconds;
    }
    std::string text(FormatModifiedTime(static_cast<time_t>(seconds)));
    int millis = static_cast<int>(fraction / 1000000);
    if (millis > 0) {
        char digits[5] = {'.', static_cast<char>('0' + millis / 100),
                          static_cast<char>('0' + millis / 10 % 10),
                          static_cast<char>('0' + millis % 10), '\0'};
        std::size_t length = 4;
        while (digits[length - 1] == '0') {
            --length;
        }
        text.append(digits, length);
    }
    return text;
}

}  // namespace tessaly
