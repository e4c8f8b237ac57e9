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
// the last dot on) is one of .jpg .bmp .gif .png .ico .tif, written wholly in
// small or wholly in capital letters.
bool IsPreviewName(std::string_view name);

// Reads the whole file into memory, closes it, and decodes it. No value when
// the file cannot be opened, is empty, is read short or is 4 GiB or larger;
// otherwise the picture, which is a null image when it cannot be decoded.
std::optional<QImage> LoadPreviewFile(const std::string& path);

// The size a width x height picture is drawn at: its longer side at
// kPreviewSide pixels, the other in proportion, rounded down.
QSize PreviewDrawnSize(int width, int height);

// The size text of a picture: "640 X 480".
QString PreviewSizeText(int width, int height);

}  // namespace tessaly
