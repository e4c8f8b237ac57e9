#pragma once

#include <QByteArray>

#include "preview_image.h"

namespace tessaly {

// The picture of a HEIF or AVIF file held in memory, decoded with libheif:
// the smallest thumbnail the file holds that is at least as large as the
// primary image is drawn, else the primary image itself. `size` is the
// primary image's own size. A null image and 0 x 0 when it cannot be decoded.
PreviewPicture DecodeHeifPicture(const QByteArray& file);

}  // namespace tessaly
