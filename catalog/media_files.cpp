/*
 * Sorts file names into media kinds by extension and drops sidecars that have no shot in the
 * catalog. The filter works in two passes over the entries: one gathers the keys of the shots, the
 * next closes the gaps left by orphaned sidecars, so the order of the remaining entries is
 * unchanged.
 */
#include "media_files.h"

#include <string>
#include <unordered_set>
#include <utility>

#include "shot_planner.h"
#include "text_routines.h"

namespace tessaly {
namespace {

using enum MediaKind;

// Card clutter stays out by not being here: Canon's *.CTG catalogues,
// Nikon's NC_FLLST.DAT, GoPro's *.LRV low-resolution copies, the *.BIN,
// *.DAT, *.XML, *.CPI and *.BDM files of camera and camcorder folders, and
// system and thumbnail files (Thumbs.db, .DS_Store and hidden folders).
constexpr MediaExtension kExtensions[] = {
    {"jpg", Picture}, {"jpeg", Picture}, {"jpe", Picture}, {"heic", Picture}, {"heif", Picture},
    {"hif", Picture}, {"avif", Picture}, {"png", Picture}, {"tif", Picture},  {"tiff", Picture},
    {"gif", Picture}, {"bmp", Picture},  {"cr2", Raw},     {"cr3", Raw},      {"nef", Raw},
    {"nrw", Raw},     {"arw", Raw},      {"dng", Raw},     {"orf", Raw},      {"rw2", Raw},
    {"pef", Raw},     {"srw", Raw},      {"raf", Raw},     {"mov", Movie},    {"mp4", Movie},
    {"m4v", Movie},   {"3gp", Movie},    {"mts", Movie},   {"m2ts", Movie},   {"xmp", Sidecar},
    {"thm", Sidecar}, {"aae", Sidecar},
};

}  // namespace

std::string SidecarShotKey(const FileEntry& entry) {
    std::string key = entry.folder.str();
    // A NUL cannot occur in a path, so folder and name cannot run together: "a" with "bc" and "ab"
    // with "c" give different keys.
    key.push_back('\0');
    const std::size_t stem = ShotStemLength(entry.name);
    // A stem length of 0 falls back to the whole name.
    key.append(entry.name, 0, stem == 0 ? entry.name.size() : stem);
    // Folds the folder part as well as the name.
    FoldCase(key, CaseFold::ToLower);
    return key;
}

std::span<const MediaExtension> MediaExtensions() {
    return kExtensions;
}

MediaKind MediaKindOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // A name whose only dot comes first, such as ".jpg", has no extension here.
    if (dot == std::string_view::npos || dot == 0) {
        return None;
    }
    std::string extension(name.substr(dot + 1));
    FoldCase(extension, CaseFold::ToLower);
    // The comparison is exact, so table entries must be in small letters.
    for (const MediaExtension& known : kExtensions) {
        if (known.extension == extension) {
            return known.kind;
        }
    }
    return None;
}

void KeepSidecarsWithTheirShots(FileCatalog& catalog) {
    // A negative count becomes 0 and one beyond the entries is cut to their number.
    const std::size_t total =
        std::min(static_cast<std::size_t>(std::max(catalog.count, 0)), catalog.entries.size());
    std::unordered_set<std::string> shots;
    bool anySidecar = false;
    for (std::size_t i = 0; i < total; ++i) {
        if (MediaKindOf(catalog.entries[i].name) == Sidecar) {
            anySidecar = true;
        } else {
            // Whatever is not a sidecar counts as a shot, raw files and kind None included.
            shots.insert(SidecarShotKey(catalog.entries[i]));
        }
    }
    if (!anySidecar) {
        return;
    }
    // Stamps run parallel to the entries only when the sizes agree; otherwise they are left alone.
    const bool stamped = catalog.stamps.size() == catalog.entries.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < total; ++i) {
        const FileEntry& entry = catalog.entries[i];
        if (MediaKindOf(entry.name) == Sidecar && !shots.contains(SidecarShotKey(entry))) {
            continue;
        }
        // Avoids moving an entry onto itself. With a.jpg, a.xmp, b.xmp, c.mov, the third is
        // skipped, c.mov moves from index 3 to 2, and kept ends at 3.
        if (kept != i) {
            catalog.entries[kept] = std::move(catalog.entries[i]);
            if (stamped) {
                catalog.stamps[kept] = catalog.stamps[i];
            }
        }
        ++kept;
    }
    // Cuts off the moved-from tail, along with entries beyond the old count.
    catalog.entries.resize(kept);
    if (stamped) {
        catalog.stamps.resize(kept);
    }
    catalog.count = static_cast<std::int32_t>(kept);
}

}  // namespace tessaly
