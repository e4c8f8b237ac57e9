#pragma once

#include <vector>

namespace tessaly {

// The EXIF data (a TIFF structure) that an open HEIF or AVIF file attaches to
// its primary image, read through libheif: only the file's boxes and that
// block are read. Empty when the file has none, it is larger than is
// plausible, or the file cannot be read as HEIF; never throws.
std::vector<unsigned char> ReadHeifExif(int fd);

}  // namespace tessaly
