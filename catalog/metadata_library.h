#pragma once

namespace tessaly {

// The EXIF directories of libexiv2 that hold capture times, by the number the
// library gives them.
struct MetadataGroups {
    int exif = -1;   // the EXIF directory ("Exif.Photo")
    int image = -1;  // the image's first directory ("Exif.Image")
};

// Readies libexiv2 once for the whole process: silences its messages (a
// damaged file is no news for the user), lets its XMP toolkit be used from
// several threads, and has it read the ISO base media files of stills (HEIF,
// AVIF, CR3). False when the library cannot be used at all.
bool PrepareMetadataLibrary();

// The groups, valid once PrepareMetadataLibrary() returned true.
const MetadataGroups& MetadataLibraryGroups();

}  // namespace tessaly
