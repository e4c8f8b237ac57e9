#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// The side, in pixels, of the square a preview picture is fitted into.
inline constexpr int kPreviewSide = 200;

// Whether the preview shows files of this name: those whose extension (from
// the last dot on) is, in any case of its letters, one of .jpg .jpeg .jpe
// .bmp .gif .png .ico .tif .tiff, of a HEIF picture (IsHeifName) or of a raw
// format (IsRawName).
bool IsPreviewName(std::string_view name);

// Whether a file of this name is a HEIF or AVIF picture, decoded with
// libheif: .heic .heif .hif .avif, in any case of their letters.
bool IsHeifName(std::string_view name);

// Whether a file of this name is a camera's raw file that the preview shows
// by the JPEG preview embedded in it: .cr2 .cr3 .nef .arw .dng .orf .rw2 .pef
// .raf, in any case of their letters.
bool IsRawName(std::string_view name);

// A decoded picture and the size of the picture the file holds. A JPEG much
// larger than the preview is decoded at a reduced scale, so `image` may be
// smaller than `size`; every other picture is decoded as it is. Of a raw file
// the largest embedded JPEG preview is decoded, and `size` is the raw
// picture's own size where its metadata gives it, else the preview's. Of a
// HEIF picture a thumbnail large enough to draw it is decoded where the file
// has one, and `size` is the picture's own.
struct PreviewPicture {
    QImage image;      // a null image when the file cannot be decoded
    QSize size{0, 0};  // the picture's own width and height; 0 x 0 when not decoded
};

// Reads the whole file into memory, closes it, and decodes it. No value when
// the file cannot be opened, is empty, is read short or is 4 GiB or larger.
std::optional<PreviewPicture> LoadPreviewFile(const std::string& path);

// The size a JPEG of this size is decoded at for the preview: the smallest of
// the decoder's own reductions (by 1/8 to 7/8) that keeps at least twice the
// drawn size in each direction, or the size itself when none does.
QSize PreviewDecodeSize(QSize size);

// The size a width x height picture is drawn at: its longer side at
// kPreviewSide pixels, the other in proportion, rounded down.
QSize PreviewDrawnSize(int width, int height);

// The size text of a picture: "640 X 480".
QString PreviewSizeText(int width, int height);

}  // namespace tessaly
