/*
 * Decodes a HEIF or AVIF file held in memory to a QImage, taking a stored thumbnail where one is
 * large enough for the preview. DecodeHeifPicture opens the file, ThumbnailFor picks the handle
 * and Decode turns it into pixels. The libheif objects are owned by unique_ptrs with the matching
 * release call, so an early return frees what was already obtained. Failures come back as null
 * images, not as exceptions.
 */
#include "heif_picture.h"

#include <libheif/heif.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace tessaly {
namespace {

struct ContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleFree {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageFree {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
using Handle = std::unique_ptr<heif_image_handle, HandleFree>;

// The smallest thumbnail of the primary image that covers `drawn`, or none.
Handle ThumbnailFor(heif_image_handle* primary, QSize drawn) {
    const int count = heif_image_handle_get_number_of_thumbnails(primary);
    // The count comes from the file and sizes the vector below. Zero, a negative count or more
    // than 64 gives an empty handle, and the caller then decodes the primary image.
    if (count <= 0 || count > 64) {
        return {};
    }
    std::vector<heif_item_id> ids(static_cast<std::size_t>(count));
    heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
    Handle best;
    std::int64_t bestArea = 0;
    for (const heif_item_id id : ids) {
        heif_image_handle* thumbnail = nullptr;
        if (heif_image_handle_get_thumbnail(primary, id, &thumbnail).code != heif_error_Ok) {
            continue;
        }
        // Owned from here on, so a thumbnail that is not kept is released at the end of its turn.
        Handle held(thumbnail);
        const int width = heif_image_handle_get_width(thumbnail);
        const int height = heif_image_handle_get_height(thumbnail);
        const std::int64_t area = std::int64_t{width} * height;
        // Both sides must cover the drawn size. A 4000 x 3000 picture is drawn at 200 x 150: a 160
        // x 120 thumbnail is refused, and 320 x 240 (area 76800) wins over 512 x 384 (196608).
        if (width >= drawn.width() && height >= drawn.height() && (!best || area < bestArea)) {
            best = std::move(held);
            bestArea = area;
        }
    }
    return best;
}

// The image of a handle as 8-bit RGB (or RGBA when it has alpha), in Qt's form.
QImage Decode(heif_image_handle* handle) {
    const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
    heif_image* decoded = nullptr;
    if (heif_decode_image(handle, &decoded, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                          nullptr)
            .code != heif_error_Ok) {
        return {};
    }
    const std::unique_ptr<heif_image, ImageFree> image(decoded);
    const int width = heif_image_get_width(decoded, heif_channel_interleaved);
    const int height = heif_image_get_height(decoded, heif_channel_interleaved);
    int stride = 0;
    const std::uint8_t* pixels =
        heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return {};
    }
    // The decoded image goes with the handle: the picture is copied out of it.
    return QImage(pixels, width, height, stride,
                  alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888)
        .copy();
}

}  // namespace

PreviewPicture DecodeHeifPicture(const QByteArray& file) {
    const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    // libheif reads from the QByteArray's own memory here, so `file` must stay alive and unchanged
    // as long as the context is used.
    if (!context || heif_context_read_from_memory_without_copy(
                        context.get(), file.data(), static_cast<std::size_t>(file.size()), nullptr)
                            .code != heif_error_Ok) {
        return {};
    }
    heif_image_handle* primary = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok) {
        return {};
    }
    const Handle held(primary);
    const QSize own(heif_image_handle_get_width(primary), heif_image_handle_get_height(primary));
    const Handle thumbnail = ThumbnailFor(primary, PreviewDrawnSize(own.width(), own.height()));
    PreviewPicture picture;
    picture.image = Decode(thumbnail ? thumbnail.get() : primary);
    if (!picture.image.isNull()) {
        // When the file states no usable size, the size of the decoded image stands in for it.
        picture.size = own.isEmpty() ? picture.image.size() : own;
    }
    return picture;
}

}  // namespace tessaly
