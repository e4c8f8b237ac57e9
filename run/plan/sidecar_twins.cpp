#include "sidecar_twins.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "folder_names.h"
#include "media_files.h"
#include "shot_planner.h"
#include "text_routines.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

// Sidecars are small; one larger than this is not compared byte for byte.
constexpr off_t kLargestSidecar = off_t{16} << 20;

// The whole content of the regular file name in dir (or path alone), or
// none when it cannot be read or is larger than a sidecar may be.
std::optional<std::string> ReadSmallFile(int dir, const std::string& name) {
    const UniqueFd fd(openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd.Valid() || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > kLargestSidecar) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (got <= 0) {
            return std::nullopt;
        }
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

// The name of a file of folder that begins with stem and a dot and holds
// exactly bytes, or an empty text.
std::string SameBytesBeside(const std::string& folder, std::string_view stem,
                            const std::string& bytes) {
    const UniqueFd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) {
        return {};
    }
    std::vector<std::string> candidates;
    VisitNames(dir.Get(), [&](std::string_view name) {
        if (name.size() > stem.size() && name.starts_with(stem) && name[stem.size()] == '.') {
            candidates.emplace_back(name);
        }
        return true;
    });
    std::sort(candidates.begin(), candidates.end());
    for (const std::string& name : candidates) {
        struct stat st {};
        if (fstatat(dir.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == bytes.size() &&
            ReadSmallFile(dir.Get(), name) == bytes) {
            return name;
        }
    }
    return {};
}

}  // namespace

void MatchSidecarsToShots(const FileCatalog& catalog, std::int32_t count,
                          const std::string& destFolder, std::vector<std::string>& matched) {
    const std::size_t rows = std::min(
        {static_cast<std::size_t>(std::max(count, 0)), catalog.entries.size(), matched.size()});
    // For each shot: whether every picture and movie of it is imported, and
    // the twin of the first.
    std::unordered_map<std::string, std::pair<bool, std::string>> shots;
    bool anySidecar = false;
    for (std::size_t i = 0; i < rows; ++i) {
        const FileEntry& entry = catalog.entries[i];
        if (MediaKindOf(entry.name) == MediaKind::Sidecar) {
            anySidecar = true;
            continue;
        }
        auto& [imported, twin] =
            shots.try_emplace(SidecarShotKey(entry), true, std::string()).first->second;
        imported = imported && !matched[i].empty();
        if (twin.empty()) {
            twin = matched[i];
        }
    }
    if (!anySidecar) {
        return;
    }
    for (std::size_t i = 0; i < rows; ++i) {
        const FileEntry& entry = catalog.entries[i];
        if (MediaKindOf(entry.name) != MediaKind::Sidecar) {
            continue;
        }
        const auto shot = shots.find(SidecarShotKey(entry));
        if (shot == shots.end()) {
            continue;  // alone in the batch: only its own bytes tell
        }
        const auto& [imported, twin] = shot->second;
        if (!imported) {
            matched[i].clear();  // its shot runs, and it with its shot
            continue;
        }
        // Beside the shot's twin, in the folder (by date) the twin is in.
        const std::size_t slash = twin.rfind('/');
        const std::string below =
            slash == std::string::npos ? std::string() : twin.substr(0, slash);
        const std::string name = slash == std::string::npos ? twin : twin.substr(slash + 1);
        const std::size_t stem = ShotStemLength(name);
        const std::optional<std::string> bytes =
            ReadSmallFile(AT_FDCWD, JoinPath(entry.folder, entry.name));
        if (stem == 0 || !bytes) {
            continue;
        }
        const std::string beside =
            SameBytesBeside(below.empty() ? destFolder : JoinPath(destFolder, below),
                            std::string_view(name).substr(0, stem), *bytes);
        if (!beside.empty()) {
            matched[i] = below.empty() ? beside : below + "/" + beside;
        }
    }
}

}  // namespace tessaly
