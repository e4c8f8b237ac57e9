/*
 * Pulls the TIFF part out of a HEIF file's Exif block, letting libheif fetch the bytes it wants
 * through callbacks on an open descriptor. Those callbacks share one Source, which holds the read
 * position and a read-ahead window, so a Source serves one context at a time. Each failure along
 * the way ends in an empty vector.
 */
#include "heif_exif.h"

#include <sys/stat.h>

#include <libheif/heif.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "read_at.h"

namespace tessaly {
namespace {

// No camera writes an EXIF block near this size; a larger one is damage.
constexpr std::size_t kMaxExifBytes = 4 * 1024 * 1024;

// libheif reads the file through these, at the position it keeps here. It
// reads a few bytes at a time: they come from a window of the file read ahead.
struct Source {
    // Borrowed from the caller; nothing here closes it.
    int fd;
    std::int64_t size;
    std::int64_t position = 0;
    // File offset of the window's first byte; the window's size is the number of bytes really
    // read.
    std::int64_t windowStart = 0;
    std::vector<unsigned char> window;
};

constexpr std::size_t kWindowBytes = 64 * 1024;

std::int64_t Position(void* source) {
    return static_cast<Source*>(source)->position;
}

// Returns 0 for success and 1 for failure, as libheif expects; a failed read leaves the position
// where it was.
int Read(void* data, std::size_t size, void* source) {
    auto* file = static_cast<Source*>(source);
    const std::int64_t end = file->position + static_cast<std::int64_t>(size);
    if (size > kWindowBytes) {
        if (ReadAt(file->fd, file->position, data, size) != size) {
            return 1;
        }
    } else {
        // A request must lie wholly inside the window, or the window is refilled from the
        // position. With a window from 1000 to 66536, 10 bytes at 66530 end at 66540 and so cause
        // a refill at 66530.
        if (file->position < file->windowStart ||
            end > file->windowStart + static_cast<std::int64_t>(file->window.size())) {
            file->window.resize(kWindowBytes);
            file->window.resize(
                ReadAt(file->fd, file->position, file->window.data(), kWindowBytes));
            file->windowStart = file->position;
            // Near the end of the file the refill comes back short; that matters only if it cannot
            // cover this request.
            if (file->window.size() < size) {
                return 1;
            }
        }
        std::memcpy(data, file->window.data() + (file->position - file->windowStart), size);
    }
    file->position = end;
    return 0;
}

int Seek(std::int64_t position, void* source) {
    auto* file = static_cast<Source*>(source);
    if (position < 0 || position > file->size) {
        return 1;
    }
    file->position = position;
    return 0;
}

heif_reader_grow_status WaitForSize(std::int64_t size, void* source) {
    return size <= static_cast<Source*>(source)->size ? heif_reader_grow_status_size_reached
                                                      : heif_reader_grow_status_size_beyond_eof;
}

constexpr heif_reader kReader = {1, Position, Read, Seek, WaitForSize};

struct ContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleFree {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};

// The TIFF structure of an Exif block: the block begins with the offset, in
// four big-endian bytes, from its fifth byte to the TIFF header.
std::vector<unsigned char> TiffOf(std::vector<unsigned char> block) {
    if (block.size() < 4) {
        return {};
    }
    // The first byte is widened before its shift, since 0x80 or more moved up 24 bits would not
    // fit a signed int. For 00 00 00 06 followed by six bytes, skip is 6 and ten bytes are erased.
    const std::uint64_t skip = (std::uint64_t{block[0]} << 24) | (block[1] << 16) |
                               (block[2] << 8) | std::uint64_t{block[3]};
    if (skip > block.size() - 4) {
        return {};
    }
    block.erase(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(4 + skip));
    return block;
}

}  // namespace

std::vector<unsigned char> ReadHeifExif(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        return {};
    }
    // Declared before the context, so it outlives it: libheif keeps this pointer and may read
    // through it until the context is freed.
    Source source{fd, st.st_size, 0, 0, {}};
    const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    if (!context || heif_context_read_from_reader(context.get(), &kReader, &source, nullptr).code !=
                        heif_error_Ok) {
        return {};
    }
    heif_image_handle* primary = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok) {
        return {};
    }
    const std::unique_ptr<heif_image_handle, HandleFree> handle(primary);
    heif_item_id id = 0;
    // Room for one ID is offered, so further Exif blocks are ignored.
    if (heif_image_handle_get_list_of_metadata_block_IDs(handle.get(), "Exif", &id, 1) < 1) {
        return {};
    }
    const std::size_t size = heif_image_handle_get_metadata_size(handle.get(), id);
    // Checked before the buffer is allocated, because the size comes from the file.
    if (size == 0 || size > kMaxExifBytes) {
        return {};
    }
    std::vector<unsigned char> block(size);
    if (heif_image_handle_get_metadata(handle.get(), id, block.data()).code != heif_error_Ok) {
        return {};
    }
    return TiffOf(std::move(block));
}

}  // namespace tessaly
