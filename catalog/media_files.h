#pragma once

#include <span>
#include <string>
#include <string_view>

#include "file_catalog.h"

namespace tessaly {

// The kinds of file the photos-and-videos choice takes.
enum class MediaKind { None, Picture, Raw, Movie, Sidecar };

// One extension the program knows (written small; names match in any case).
struct MediaExtension {
    std::string_view extension;
    MediaKind kind;
};

// Every photo, raw, video and sidecar extension the program knows, in one
// list: what the photos-and-videos choice selects.
std::span<const MediaExtension> MediaExtensions();

// The kind of a file by the extension after its last dot, in any letter case.
MediaKind MediaKindOf(std::string_view name);

// The shot of an entry as a sidecar finds it: its folder and its name up to
// the first dot, ASCII letters made small.
std::string SidecarShotKey(const FileEntry& entry);

// Leaves out of the catalog's entries (and their stamps) each sidecar whose
// shot has no picture or movie among them: a sidecar comes only with its
// shot, as its files of one folder whose names are equal up to their first
// dot (ASCII letters in any case). Sets the count.
void KeepSidecarsWithTheirShots(FileCatalog& catalog);

}  // namespace tessaly
