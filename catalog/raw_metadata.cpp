/*
 * Gets a raw photo's capture time through an open descriptor, and its JPEG preview from a buffer
 * in memory, by driving LibRaw. For the time, ReadRawStamp opens LibRaw on a DescriptorStream;
 * while LibRaw parses, it calls OnExifTag, which copies the time texts into a TimeTexts.
 * StampOfTexts parses them afterwards, and LibRaw's own timestamp counts only when they give no
 * date. ReadRawJpeg needs no stream and lets LibRaw work on the caller's bytes. Both turn
 * failures, exceptions included, into an empty result.
 */
#include "raw_metadata.h"

#include <sys/stat.h>

#include <libraw/libraw.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "read_at.h"

namespace tessaly {
namespace {

// LibRaw reads a file through this stream: small reads are served from a
// window of the file read ahead, and nothing is read that it does not ask for.
class DescriptorStream final : public LibRaw_abstract_datastream {
public:
    // The descriptor is borrowed and never closed here. ReadAt uses pread, so the descriptor's own
    // file offset does not move; m_position alone says where the stream stands.
    DescriptorStream(int fd, std::int64_t size) : m_fd(fd), m_size(size) {}

    int valid() override { return 1; }

    int read(void* data, std::size_t itemSize, std::size_t count) override {
        if (itemSize == 0 || count == 0) {
            return 0;
        }
        const std::size_t wanted = itemSize * count;
        auto* out = static_cast<unsigned char*>(data);
        std::size_t done = 0;
        // A request of a window or more goes straight to the caller's buffer, which saves a copy
        // and leaves the window as it was.
        if (wanted >= kWindow) {
            done = ReadAt(m_fd, m_position, out, wanted);
        } else {
            // A request may straddle the window's end: each round copies what the window still
            // holds, then Fill reads a new one at the next byte. Fill returns false at the end of
            // the file or on a failed read, which leaves done short.
            std::int64_t at = m_position;
            while (done < wanted && Fill(at)) {
                const auto from = static_cast<std::size_t>(at - m_windowStart);
                const std::size_t take = std::min(wanted - done, m_window.size() - from);
                std::memcpy(out + done, m_window.data() + from, take);
                done += take;
                at += static_cast<std::int64_t>(take);
            }
        }
        // The position moves by bytes but the result counts whole items: 10 bytes got for items of
        // 4 return 2, with the position 10 further on.
        m_position += static_cast<std::int64_t>(done);
        return static_cast<int>(done / itemSize);
    }

    int seek(INT64 offset, int whence) override {
        std::int64_t base = 0;
        if (whence == SEEK_CUR) {
            base = m_position;
        } else if (whence == SEEK_END) {
            base = m_size;
        }
        // Clamping keeps m_position within 0 and m_size, which eof and gets rely on. In a file of
        // 100 bytes, SEEK_END with -10 gives 90 and with +10 gives 100; neither is reported as an
        // error.
        m_position = std::clamp<std::int64_t>(base + offset, 0, m_size);
        return 0;
    }

    INT64 tell() override { return m_position; }
    INT64 size() override { return m_size; }

    int get_char() override {
        // Unsigned, so that a 0xFF byte comes back as 255 and is not confused with the -1 for the
        // end.
        unsigned char c = 0;
        return read(&c, 1, 1) == 1 ? c : -1;
    }

    // Works as fgets does: the newline is kept, one byte is reserved for the closing zero, and
    // null means that nothing was left to read.
    char* gets(char* text, int size) override {
        if (size <= 0 || m_position >= m_size) {
            return nullptr;
        }
        int at = 0;
        while (at < size - 1) {
            const int c = get_char();
            if (c < 0) {
                break;
            }
            text[at++] = static_cast<char>(c);
            if (c == '\n') {
                break;
            }
        }
        text[at] = '\0';
        return text;
    }

    int scanf_one(const char* format, void* value) override {
        // One word of text: blanks before it are skipped, the blank after it is read.
        std::array<char, 32> word{};
        std::size_t length = 0;
        int c = get_char();
        while (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            c = get_char();
        }
        // Stops at 31 characters, so the zero-filled array still ends in a zero for sscanf.
        while (c >= 0 && c != ' ' && c != '\t' && c != '\n' && c != '\r' &&
               length < word.size() - 1) {
            word[length++] = static_cast<char>(c);
            c = get_char();
        }
        return length == 0 ? -1 : std::sscanf(word.data(), format, value);
    }

    int eof() override { return m_position >= m_size ? 1 : 0; }
    void* make_jas_stream() override { return nullptr; }

private:
    static constexpr std::size_t kWindow = 16 * 1024;

    // Whether the window holds the byte at `at`, reading it there if not.
    bool Fill(std::int64_t at) {
        if (at >= m_windowStart &&
            at < m_windowStart + static_cast<std::int64_t>(m_window.size())) {
            return true;
        }
        if (at >= m_size) {
            return false;
        }
        // Grown to full size for the read, then cut to the bytes that arrived, so that
        // m_window.size() is the valid length. Near the end of the file the window is short; after
        // a failed read it is empty.
        m_window.resize(kWindow);
        m_window.resize(ReadAt(m_fd, at, m_window.data(), kWindow));
        m_windowStart = at;
        return !m_window.empty();
    }

    int m_fd;
    std::int64_t m_size;
    std::int64_t m_position = 0;
    std::int64_t m_windowStart = 0;
    std::vector<unsigned char> m_window;
};

// The time texts LibRaw's EXIF parser passes by: the first of each tag.
struct TimeTexts {
    // Two groups of three in the order StampOfTexts relies on: date, sub-seconds, offset, then the
    // same for the second choice of date. texts and seen use the same indices.
    static constexpr std::array<int, 6> kTags = {0x9003, 0x9291, 0x9011, 0x9004, 0x9292, 0x9012};
    std::array<std::string, 6> texts;
    std::array<bool, 6> seen{};
};

constexpr int kAsciiType = 2;
// More than any date, sub-second or offset text needs.
constexpr int kMaxTextBytes = 64;

// Runs inside LibRaw's parsing, with context being the TimeTexts given to set_exifparser_handler.
// The stream stands at the tag's value, so the text is read from there.
void OnExifTag(void* context, int tag, int type, int length, unsigned int /*order*/, void* stream,
               INT64 /*base*/) {
    auto* found = static_cast<TimeTexts*>(context);
    for (std::size_t i = 0; i < TimeTexts::kTags.size(); ++i) {
        if (tag != TimeTexts::kTags[i] || found->seen[i] || type != kAsciiType || length <= 0) {
            continue;
        }
        std::array<char, kMaxTextBytes> text{};
        auto* file = static_cast<LibRaw_abstract_datastream*>(stream);
        const int got =
            file->read(text.data(), 1, static_cast<std::size_t>(std::min(length, kMaxTextBytes)));
        found->texts[i].assign(text.data(), static_cast<std::size_t>(std::max(got, 0)));
        // Cuts the text at its first zero byte. Without one, find gives npos, the largest value,
        // and min keeps the full size.
        found->texts[i].resize(std::min(found->texts[i].size(), found->texts[i].find('\0')));
        found->seen[i] = true;
    }
}

// Replace LibRaw's default handlers, which print to stderr; the callers here go by the return
// codes instead.
void Quiet(void* /*data*/, const char* /*file*/, const int /*offset*/) {}
void QuietMemory(void* /*data*/, const char* /*file*/, const char* /*where*/) {}

std::unique_ptr<LibRaw> QuietLibRaw() {
    auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
    raw->set_dataerror_handler(Quiet, nullptr);
    raw->set_memerror_handler(QuietMemory, nullptr);
    return raw;
}

std::optional<CaptureStamp> StampOfTexts(const TimeTexts& found) {
    // Index 0 is tried before 3. Sub-seconds and offset come from the same group as the date that
    // parsed, so two different times are never mixed.
    for (std::size_t first : {std::size_t{0}, std::size_t{3}}) {
        std::optional<CaptureStamp> stamp = ParseExifDateTime(found.texts[first]);
        if (!stamp) {
            continue;
        }
        stamp->nanoseconds = ParseSubSeconds(found.texts[first + 1]);
        if (const std::optional<std::int32_t> offset = ParseTimeOffset(found.texts[first + 2])) {
            stamp->offsetMinutes = *offset;
            stamp->hasOffset = true;
        }
        return stamp;
    }
    return std::nullopt;
}

// LibRaw's own time: the date and time fields read as local time. They are
// turned back into the fields.
std::optional<CaptureStamp> StampOfTimestamp(time_t timestamp) {
    struct tm fields {};
    if (timestamp <= 0 || localtime_r(&timestamp, &fields) == nullptr) {
        return std::nullopt;
    }
    CaptureStamp stamp;
    // timegm reads the local fields as if they were UTC, which undoes the zone shift: a picture of
    // 12:00 in a zone two hours ahead is 10:00 UTC in timestamp and 12:00 again in wallSeconds.
    stamp.wallSeconds = timegm(&fields);
    return stamp;
}

}  // namespace

std::optional<CaptureStamp> ReadRawStamp(int fd) {
    try {
        struct stat st {};
        if (fstat(fd, &st) != 0) {
            return std::nullopt;
        }
        // stream and found are declared before raw, so they outlive the LibRaw object that points
        // to them.
        DescriptorStream stream(fd, st.st_size);
        TimeTexts found;
        const std::unique_ptr<LibRaw> raw = QuietLibRaw();
        // Must be set before open_datastream, since the tags are passed on during that call.
        raw->set_exifparser_handler(OnExifTag, &found);
        const bool opened = raw->open_datastream(&stream) == LIBRAW_SUCCESS;
        // Looked at even when opening failed: texts collected before the failure are still good,
        // while LibRaw's timestamp is used only after a successful open.
        if (std::optional<CaptureStamp> stamp = StampOfTexts(found)) {
            return stamp;
        }
        return opened ? StampOfTimestamp(raw->imgdata.other.timestamp) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<RawJpeg> ReadRawJpeg(const void* file, std::size_t size) {
    try {
        const std::unique_ptr<LibRaw> raw = QuietLibRaw();
        if (raw->open_buffer(const_cast<void*>(file), size) != LIBRAW_SUCCESS ||
            raw->unpack_thumb() != LIBRAW_SUCCESS) {
            return std::nullopt;
        }
        const libraw_thumbnail_t& thumbnail = raw->imgdata.thumbnail;
        // Previews in another format, such as a bitmap, are not converted; they count as none.
        if (thumbnail.tformat != LIBRAW_THUMBNAIL_JPEG || thumbnail.thumb == nullptr ||
            thumbnail.tlength == 0) {
            return std::nullopt;
        }
        RawJpeg found;
        // Copied, because the thumbnail's memory belongs to raw and goes with it on return.
        found.jpeg.assign(thumbnail.thumb, thumbnail.tlength);
        found.jpegWidth = thumbnail.twidth;
        found.jpegHeight = thumbnail.theight;
        found.width = raw->imgdata.sizes.width;
        found.height = raw->imgdata.sizes.height;
        // A picture turned a quarter is shown standing.
        if (raw->imgdata.sizes.flip == 5 || raw->imgdata.sizes.flip == 6) {
            std::swap(found.width, found.height);
        }
        return found;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace tessaly
