#include "case_folding.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>

#include <algorithm>
#include <atomic>
#include <optional>

#include "folder_names.h"
#include "text_routines.h"

namespace tessaly {
namespace {

// File system types that compare names without letter case; not in every
// version of <linux/magic.h>.
constexpr long kExfatMagic = 0x2011BAB0;
constexpr long kCifsMagic = 0xFF534D42;
constexpr long kSmb2Magic = 0xFE534D42;
constexpr long kSmbMagic = 0x517B;
constexpr long kMsdosMagic = 0x4d44;
constexpr long kFuseMagic = 0x65735546;         // fuse and fuseblk
constexpr unsigned kCasefoldFlag = 0x40000000;  // FS_CASEFOLD_FL

std::atomic<CaseFoldingOverride> g_caseOverride{CaseFoldingOverride::AskFileSystem};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A name in the folder with an ASCII letter, looked up with that letter's case
// changed: the same file answers only where names are compared without case.
std::optional<bool> ProbeWithExistingName(int dir) {
    std::optional<bool> answer;
    int looked = 0;
    VisitNames(dir, [&](std::string_view found) {
        std::string name(found);
        const auto letter = std::find_if(name.begin(), name.end(), IsAsciiLetter);
        struct stat original {};
        if (letter != name.end() &&
            fstatat(dir, name.c_str(), &original, AT_SYMLINK_NOFOLLOW) == 0) {
            *letter = static_cast<char>(*letter ^ 0x20);
            struct stat other {};
            answer = fstatat(dir, name.c_str(), &other, AT_SYMLINK_NOFOLLOW) == 0 &&
                     other.st_dev == original.st_dev && other.st_ino == original.st_ino;
        }
        return !answer && ++looked < 64;
    });
    return answer;
}

bool FoldsByType(int dir) {
    struct statfs fs {};
    if (fstatfs(dir, &fs) == 0) {
        const long type = static_cast<long>(fs.f_type);
        if (type == kMsdosMagic || type == kExfatMagic || type == kCifsMagic ||
            type == kSmb2Magic || type == kSmbMagic) {
            return true;
        }
    }
    unsigned flags = 0;
    return ioctl(dir, FS_IOC_GETFLAGS, &flags) == 0 && (flags & kCasefoldFlag) != 0;
}

// A FUSE mount may compare names either way (an exFAT card, an SMB or a
// macOS share through FUSE): only a look at an existing name tells.
bool MayFoldCase(int dir) {
    struct statfs fs {};
    return fstatfs(dir, &fs) == 0 && static_cast<long>(fs.f_type) == kFuseMagic;
}

}  // namespace

void OverrideCaseFolding(CaseFoldingOverride answer) {
    g_caseOverride = answer;
}

bool FoldsCase(int dir) {
    if (const CaseFoldingOverride forced = g_caseOverride;
        forced != CaseFoldingOverride::AskFileSystem) {
        return forced == CaseFoldingOverride::Folds;
    }
    if (FoldsByType(dir)) {
        return true;
    }
    if (const std::optional<bool> probed = ProbeWithExistingName(dir)) {
        return *probed;
    }
    // Nothing to look at (an empty folder): where names may be compared
    // without case, compare them so. That refuses a few runs more, but a file
    // that arrives under one spelling is never replaced under another (the
    // list file by a moved "FILE.TXT").
    return MayFoldCase(dir);
}

std::string NameKey(std::string_view name, bool foldsCase) {
    std::string key(name);
    if (foldsCase) {
        FoldCase(key, CaseFold::ToLower);
    }
    return key;
}

}  // namespace tessaly
