/*
 * Copies or moves the entries of a catalog into one destination folder and words the outcome for
 * the user. RunTransfer builds one Run, which opens the destination, then calls Move or Copy on
 * it. Both pass each entry through Begin first, and a failed entry is recorded while the loop goes
 * on to the next. Copy writes straight to the destination unless a source folder is the
 * destination itself; then it works in two passes through temporary files.
 */
#include "transfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <unordered_set>

#include "file_copy.h"
#include "file_move.h"
#include "text_routines.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

constexpr std::string_view kDone = "処理が完了しました";
constexpr std::string_view kFailedCount = "個のファイルを処理できませんでした。";
constexpr std::size_t kListedFailures = 10;

constexpr std::string_view kBadName = "新しいファイル名として使えない名前です";
constexpr std::string_view kNotRegular = "通常のファイルではありません";
constexpr std::string_view kNameTaken = "移動先に同じ名前のファイルがあります";
constexpr std::string_view kSourceLeft = "コピーしましたが、元ファイルを削除できません: ";

// A planned name must name a file inside the destination folder.
bool IsUsableName(std::string_view name) {
    // NUL is refused along with the slash because names reach the system through c_str(), which
    // would cut "a\0b" down to "a". The explicit length 2 keeps the NUL in the searched set.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string ErrorText(int error) {
    return std::strerror(error);
}

class Run {
public:
    Run(FileCatalog& catalog, std::string_view destFolder, ProgressSink& progress)
        : m_catalog(catalog), m_destFolder(destFolder), m_progress(progress) {
        // The descriptor is held for the whole run, so entries go to the same folder even if its
        // path is renamed meanwhile.
        m_dest.Reset(open(m_destFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // A failure is kept rather than reported here: Begin gives it as the reason for each
        // entry, so an unopenable folder with 3 entries yields 3 failures.
        m_destError = m_dest.Valid() && fstat(m_dest.Get(), &m_destStat) == 0 ? 0 : errno;
        m_report.count = std::max(catalog.count, 0);
    }

    TransferReport Copy();
    TransferReport Move();

private:
    TransferReport CopyThroughTemporaries();
    // Whether folder is the destination folder itself (under any spelling);
    // remembers the answer for a run of entries of one folder.
    bool IsDestination(const std::string& folder);
    bool AnySourceInDestination();

    // Marks the start of entry i and checks what every transfer needs; false
    // when the entry has already failed.
    bool Begin(std::int32_t i) {
        // Set before the checks, so an entry that fails still moves the bar. With 3 entries it
        // shows 1, 2, 3, reaching 3 while the last is still to be worked on.
        m_progress.SetPosition(i + 1);
        FileEntry& entry = m_catalog.At(i);
        if (m_destError != 0) {
            Fail(entry, ErrorText(m_destError));
            return false;
        }
        if (!IsUsableName(entry.destName)) {
            Fail(entry, std::string(kBadName));
            return false;
        }
        return true;
    }

    void Fail(const FileEntry& entry, std::string reason) {
        m_report.failures.push_back({JoinPath(entry.folder, entry.name), std::move(reason)});
    }

    void FailCopy(const FileEntry& entry, int error) {
        Fail(entry, error == EINVAL ? std::string(kNotRegular) : ErrorText(error));
    }

    FileCatalog& m_catalog;
    std::string m_destFolder;
    ProgressSink& m_progress;
    UniqueFd m_dest;
    // Meaningful only while m_destError is 0; IsDestination compares against it, so a destination
    // error must be ruled out first.
    struct stat m_destStat {};
    int m_destError = 0;
    std::string m_lastFolder;
    bool m_lastIsDestination = false;
    TransferReport m_report;
};

TransferReport Run::Copy() {
    // Copying directly could replace a file a later entry still has to read: with a to b and b to
    // c inside the destination, b would be overwritten before the second entry reads it.
    if (AnySourceInDestination()) {
        return CopyThroughTemporaries();
    }
    for (std::int32_t i = 0; i < m_report.count; ++i) {
        if (!Begin(i)) {
            continue;
        }
        const FileEntry& entry = m_catalog.At(i);
        struct stat source {};
        const int error = CopyIntoPlace(JoinPath(entry.folder, entry.name), m_dest.Get(),
                                        entry.destName, true, source);
        if (error != 0) {
            FailCopy(entry, error);
        }
    }
    // A member is not moved by a plain return. The move leaves m_report spent, so a Run serves a
    // single Copy or Move.
    return std::move(m_report);
}

TransferReport Run::CopyThroughTemporaries() {
    // First every source is copied to a temporary file of its own, then the
    // copies take their names in catalog order. A planned name that is the
    // name of a later source so never destroys that source before it is read.
    struct Copied {
        std::int32_t index;
        std::string tempName;
        bool ontoItself;  // the destination is the source file itself
    };
    std::vector<Copied> copies;
    bool anyOntoItself = false;
    for (std::int32_t i = 0; i < m_report.count; ++i) {
        if (!Begin(i)) {
            continue;
        }
        const FileEntry& entry = m_catalog.At(i);
        std::string tempName;
        struct stat source {};
        const int error =
            CopyToTemporary(JoinPath(entry.folder, entry.name), m_dest.Get(), tempName, source);
        if (error != 0) {
            FailCopy(entry, error);
            continue;
        }
        struct stat dest {};
        // Device and inode together identify a file, so a hard link to the source, or a symbolic
        // link that fstatat follows, counts as the source too. This must be tested before the
        // renames below, while the folder still shows the original files.
        const bool ontoItself = IsDestination(entry.folder) &&
                                fstatat(m_dest.Get(), entry.destName.c_str(), &dest, 0) == 0 &&
                                dest.st_dev == source.st_dev && dest.st_ino == source.st_ino;
        anyOntoItself = anyOntoItself || ontoItself;
        copies.push_back({i, std::move(tempName), ontoItself});
    }

    // Names already given in this run; only needed to tell whether a file
    // copied onto itself has been replaced by an earlier entry meanwhile.
    std::unordered_set<std::string> placed;
    for (const Copied& copy : copies) {
        const FileEntry& entry = m_catalog.At(copy.index);
        // With a to b and b to b, the first entry has renamed a's copy over b by now. As b is in
        // placed, the second entry is not skipped, and its temporary copy puts b's own content
        // back.
        if (copy.ontoItself && !placed.contains(entry.destName)) {
            unlinkat(m_dest.Get(), copy.tempName.c_str(), 0);  // the file stays untouched
            continue;
        }
        if (renameat(m_dest.Get(), copy.tempName.c_str(), m_dest.Get(), entry.destName.c_str()) !=
            0) {
            // Saved first, since unlinkat may change errno.
            const int error = errno;
            unlinkat(m_dest.Get(), copy.tempName.c_str(), 0);
            Fail(entry, ErrorText(error));
            continue;
        }
        if (anyOntoItself) {
            placed.insert(entry.destName);
        }
    }
    return std::move(m_report);
}

bool Run::IsDestination(const std::string& folder) {
    if (folder != m_lastFolder) {
        struct stat st {};
        m_lastFolder = folder;
        // An inode number is unique only within its file system, hence the device check. A folder
        // that cannot be examined counts as not the destination.
        m_lastIsDestination = stat(folder.c_str(), &st) == 0 && st.st_dev == m_destStat.st_dev &&
                              st.st_ino == m_destStat.st_ino;
    }
    return m_lastIsDestination;
}

bool Run::AnySourceInDestination() {
    // m_destStat is not usable then. Answering false sends Copy into its direct loop, where Begin
    // fails each entry with the stored error.
    if (m_destError != 0) {
        return false;
    }
    for (std::int32_t i = 0; i < m_report.count; ++i) {
        if (IsDestination(m_catalog.At(i).folder)) {
            return true;
        }
    }
    return false;
}

TransferReport Run::Move() {
    for (std::int32_t i = 0; i < m_report.count; ++i) {
        if (!Begin(i)) {
            continue;
        }
        const FileEntry& entry = m_catalog.At(i);
        const std::string source = JoinPath(entry.folder, entry.name);
        struct stat st {};
        // stat follows links, so a symbolic link to a regular file passes the type check below,
        // while a folder or device is refused before MoveFile is called.
        if (stat(source.c_str(), &st) != 0) {
            Fail(entry, ErrorText(errno));
            continue;
        }
        if (!S_ISREG(st.st_mode)) {
            Fail(entry, std::string(kNotRegular));
            continue;
        }
        const MoveResult result = MoveFile(source, m_dest.Get(), entry.destName);
        // Tested before the error code because here the file has arrived and the error tells why
        // the source could not be deleted; the other branches report a move that did not happen.
        if (result.sourceLeft) {
            Fail(entry, std::string(kSourceLeft) + ErrorText(result.error));
        } else if (result.error == EEXIST) {
            Fail(entry, std::string(kNameTaken));
        } else if (result.error != 0) {
            Fail(entry, ErrorText(result.error));
        }
    }
    return std::move(m_report);
}

}  // namespace

TransferReport RunTransfer(FileCatalog& catalog, std::string_view destFolder, bool deleteSource,
                           ProgressSink& progress) {
    // A negative count is clamped to 0 just as in Run's constructor, so the range matches the
    // number of entries worked on.
    progress.SetRange(std::max(catalog.count, 0));
    progress.SetPosition(0);
    Run run(catalog, destFolder, progress);
    return deleteSource ? run.Move() : run.Copy();
}

std::string DescribeTransfer(const TransferReport& report) {
    std::string text(kDone);
    const std::size_t failed = report.failures.size();
    if (failed == 0) {
        return text;
    }
    text.append("\n").append(std::to_string(failed)).append(kFailedCount);
    for (std::size_t k = 0; k < failed && k < kListedFailures; ++k) {
        const TransferFailure& failure = report.failures[k];
        text.append("\n").append(failure.source).append(": ").append(failure.reason);
    }
    // With 13 failures, 10 are listed and this line counts the other 3; with exactly 10 it is left
    // out.
    if (failed > kListedFailures) {
        text.append("\nほか").append(std::to_string(failed - kListedFailures)).append("個");
    }
    return text;
}

TransferReport TransferFiles(FileCatalog& catalog, std::string_view destFolder, bool deleteSource,
                             ProgressSink& progress, MessageSink& messages) {
    TransferReport report = RunTransfer(catalog, destFolder, deleteSource, progress);
    messages.Show(report.failures.empty() ? MessageIcon::Information : MessageIcon::Warning,
                  DescribeTransfer(report));
    progress.SetPosition(0);
    return report;
}

}  // namespace tessaly
