// Which run 元に戻す and `tessaly undo` offer: the newest whose undo would
// act now, found through the index beside the journals.

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "in_flight.h"
#include "inode_numbers.h"
#include "journal_folder.h"
#include "long_path.h"
#include "run_undo.h"
#include "text_routines.h"
#include "undo_index.h"

namespace tessaly {
namespace {

// A folder's times count as settled only when they are this much older than
// the look that recorded it: a change in the same tick of the clock as the
// look would otherwise leave them as they were.
constexpr std::int64_t kSettledNs = std::int64_t{2} * 1000000000;

enum class Answer : std::uint8_t { Offered, NotOffered, Unknown };

// As the undo's plan offers it: it would act now, or its run is still going.
bool Offers(const UndoPlan& plan) {
    return !plan.unreadable && (plan.refusal.empty() || plan.running);
}

std::int64_t NowNs() {
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::int64_t Nanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// As the undo's plan looks: the file at path is the one recorded there.
bool IsThere(const RunFile& file) {
    struct stat st {};
    return StatPath(file.path, st) == 0 && IsSameFile(st, file.identity);
}

// The files of the run whose being there gives the undo a step: done records
// not undone that lie inside the run's folders, and the list file.
std::vector<RunFile> FilesLeft(const Journal& journal) {
    std::vector<RunFile> left;
    for (std::size_t k = 0; k < journal.done.size(); ++k) {
        const DoneRecord& record = journal.done[k];
        if (!journal.undone[k] && journal.Inside(record.source) && journal.Inside(record.dest)) {
            left.push_back({record.dest, record.identity});
        }
    }
    if (journal.listPath && !journal.listUndone && journal.Inside(*journal.listPath)) {
        left.push_back({*journal.listPath, journal.listIdentity});
    }
    return left;
}

// The journal without its records of files: its header, ends and the folders
// the run made.
Journal Outline(const Journal& journal) {
    Journal outline;
    outline.path = journal.path;
    outline.headerOk = journal.headerOk;
    outline.header = journal.header;
    outline.folderKnown = journal.folderKnown;
    outline.folder = journal.folder;
    outline.folderUndone = journal.folderUndone;
    outline.backupFolderKnown = journal.backupFolderKnown;
    outline.backupFolderId = journal.backupFolderId;
    outline.backupFolderUndone = journal.backupFolderUndone;
    outline.madeFolders = journal.madeFolders;
    outline.ended = journal.ended;
    outline.runEnded = journal.runEnded;
    return outline;
}

// Whether the undo acts on the folders the run made, with no file of the run
// left where it put it: the same plan, without the files.
bool FoldersOffer(const UndoIndexEntry& entry, const std::string& path) {
    // Without a folder the run made, and not removed since, there is nothing to plan.
    const Journal& made = entry.outline;
    if ((made.header.createdFolder.empty() || made.folderUndone) &&
        (made.header.backupCreatedFolder.empty() || made.backupFolderUndone) &&
        std::all_of(made.madeFolders.begin(), made.madeFolders.end(),
                    [](const MadeFolder& folder) { return folder.undone; })) {
        return false;
    }
    Journal outline = entry.outline;
    outline.ended = true;  // whether it is still going was asked already
    return PlanUndo(outline, path).refusal.empty();
}

// What one search asks of the file systems once: whether each device keeps
// its inode numbers.
class DeviceRules {
public:
    bool Keeps(dev_t device) {
        const auto [found, added] = m_keeps.emplace(device, false);
        if (added) {
            found->second = KeepsInodeNumbers(device);
        }
        return found->second;
    }

private:
    std::map<dev_t, bool> m_keeps;
};

// Whether a folder recorded quiet still holds none of the run's files.
bool StillQuiet(const QuietFolder& folder, DeviceRules& devices) {
    struct stat st {};
    const int error = StatPath(folder.path, st, true);
    if (error != 0) {
        return error == ENOENT || error == ENOTDIR;  // nothing can be below it
    }
    // Names in a folder change only with its status change time; where inode
    // numbers are made up, a file's identity may change under its name.
    return !folder.absent && static_cast<std::uint64_t>(st.st_dev) == folder.device &&
           static_cast<std::uint64_t>(st.st_ino) == folder.inode &&
           Nanoseconds(st.st_ctim) == folder.ctimeNs && Nanoseconds(st.st_mtim) == folder.mtimeNs &&
           devices.Keeps(st.st_dev);
}

// The answer of an entry that is its journal's, when the entry can tell.
Answer FromEntry(const UndoIndexEntry& entry, const std::string& path, DeviceRules& devices) {
    if (!entry.outline.headerOk) {
        return Answer::NotOffered;
    }
    if (!entry.outline.ended && JournalInUse(path)) {
        return Answer::Offered;
    }
    if (entry.planOnly) {
        return Answer::Unknown;
    }
    if (std::any_of(entry.there.begin(), entry.there.end(), IsThere)) {
        return Answer::Offered;
    }
    if (!entry.quietKnown ||
        !std::all_of(entry.quiet.begin(), entry.quiet.end(),
                     [&](const QuietFolder& folder) { return StillQuiet(folder, devices); })) {
        return Answer::Unknown;
    }
    return FoldersOffer(entry, path) ? Answer::Offered : Answer::NotOffered;
}

// The folders the files lie in, as they are before any file is looked at;
// false when one of them cannot be recorded quiet.
bool RecordFolders(const std::vector<RunFile>& left, std::vector<QuietFolder>& folders) {
    const std::int64_t lookedAt = NowNs();
    std::map<std::string, bool> seen;
    bool all = true;
    for (const RunFile& file : left) {
        const std::optional<std::string> parent = ParentFolder(file.path);
        if (!parent) {
            all = false;
            continue;
        }
        if (!seen.emplace(*parent, true).second) {
            continue;
        }
        QuietFolder& folder = folders.emplace_back();
        folder.path = *parent;
        struct stat st {};
        const int error = StatPath(folder.path, st, true);
        if (error != 0) {
            folder.absent = true;
            all = all && (error == ENOENT || error == ENOTDIR);
            continue;
        }
        folder.device = static_cast<std::uint64_t>(st.st_dev);
        folder.inode = static_cast<std::uint64_t>(st.st_ino);
        folder.ctimeNs = Nanoseconds(st.st_ctim);
        folder.mtimeNs = Nanoseconds(st.st_mtim);
        all = all && KeepsInodeNumbers(st.st_dev) && folder.ctimeNs + kSettledNs < lookedAt &&
              folder.mtimeNs + kSettledNs < lookedAt;
    }
    return all;
}

// Reads and decides the journal at path as its plan would, and makes its
// entry; storable is set when the entry may be kept (the journal did not
// change while it was read, and could be read).
Answer LookFully(int folder, const std::string& name, const std::string& path,
                 UndoIndexEntry& entry, bool& storable) {
    struct stat before {};
    struct stat after {};
    const bool statted = fstatat(folder, name.c_str(), &before, AT_SYMLINK_NOFOLLOW) == 0;
    const Journal journal = ReadJournal(path);
    storable = statted && journal.problem.empty() &&
               fstatat(folder, name.c_str(), &after, AT_SYMLINK_NOFOLLOW) == 0 &&
               JournalStamp::Of(before) == JournalStamp::Of(after);
    entry = {};
    entry.stamp = JournalStamp::Of(before);
    entry.outline = Outline(journal);
    if (!journal.headerOk) {
        return Answer::NotOffered;
    }
    if (!journal.ended && JournalInUse(path)) {
        return Answer::Offered;
    }
    // Files the run replaced come back by rules of their own: only the plan tells.
    if (std::find(journal.replacedUndone.begin(), journal.replacedUndone.end(), false) !=
        journal.replacedUndone.end()) {
        entry.planOnly = true;
        return Offers(PlanUndo(journal, path)) ? Answer::Offered : Answer::NotOffered;
    }
    const std::vector<RunFile> left = FilesLeft(journal);
    std::vector<QuietFolder> folders;
    const bool quiet = RecordFolders(left, folders);
    // One file still there is enough; where each look is a round trip,
    // several go at once, as the plan's own looks do.
    const std::size_t lanes = std::max(RequestsInFlightAt(journal.header.destFolder),
                                       RequestsInFlightAt(journal.header.backupFolder));
    std::atomic<std::size_t> found{left.size()};
    ForEachInFlight(
        left.size(), lanes,
        [&](std::size_t k) {
            if (IsThere(left[k])) {
                std::size_t none = left.size();
                found.compare_exchange_strong(none, k);
            }
        },
        [&] { return found != left.size(); });
    if (found != left.size()) {
        entry.there.push_back(left[found]);
        return Answer::Offered;
    }
    entry.quietKnown = quiet;
    if (quiet) {
        entry.quiet = std::move(folders);
    }
    return FoldersOffer(entry, path) ? Answer::Offered : Answer::NotOffered;
}

// The newest journal that is offered and that accept takes, newest first;
// the index is brought up to date with what was looked at.
std::optional<std::string> FindNewest(const std::atomic<bool>* stop,
                                      const std::function<bool(const std::string&)>& accept) {
    const std::vector<std::string> journals = ListJournals();
    const JournalFolderHandle folder = OpenJournalFolder(false);
    if (!folder.fd.Valid() || journals.empty()) {
        return std::nullopt;
    }
    const int fd = folder.fd.Get();
    UndoIndex kept = ReadUndoIndex(fd);
    UndoIndex index;
    DeviceRules devices;
    bool changed = false;
    std::optional<std::string> chosen;
    auto it = journals.rbegin();
    for (; it != journals.rend() && !chosen; ++it) {
        if (stop != nullptr && *stop) {
            break;
        }
        const std::string name(LastPathPart(*it));
        Answer answer = Answer::Unknown;
        const auto entry = kept.find(name);
        struct stat st {};
        if (entry != kept.end() && fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            JournalStamp::Of(st) == entry->second.stamp) {
            answer = FromEntry(entry->second, *it, devices);
        }
        if (answer == Answer::Unknown) {
            UndoIndexEntry fresh;
            bool storable = false;
            answer = LookFully(fd, name, *it, fresh, storable);
            if (storable) {
                index[name] = std::move(fresh);
            }
            changed = true;
        } else {
            index[name] = std::move(entry->second);
        }
        if (answer == Answer::Offered && accept(*it)) {
            chosen = *it;
        }
    }
    // The entries of the journals not looked at stay; those of journals no
    // longer kept go.
    for (; it != journals.rend(); ++it) {
        const std::string name(LastPathPart(*it));
        if (const auto entry = kept.find(name); entry != kept.end()) {
            index[name] = std::move(entry->second);
        }
    }
    changed = changed || std::any_of(kept.begin(), kept.end(), [&](const auto& entry) {
                  return !index.contains(entry.first);
              });
    if (changed) {
        static_cast<void>(WriteUndoIndex(fd, index));
    }
    return chosen;
}

}  // namespace

std::optional<UndoPlan> NewestUndoablePlan() {
    std::optional<UndoPlan> plan;
    // The index only says where to look: the plan is always the journal's
    // own, and a run whose files moved on since it was looked at is passed.
    static_cast<void>(FindNewest(nullptr, [&](const std::string& path) {
        plan = PlanUndo(path);
        return Offers(*plan);
    }));
    return plan && Offers(*plan) ? std::move(plan) : std::nullopt;
}

std::optional<std::string> NewestUndoableJournal(const std::atomic<bool>* stop) {
    return FindNewest(stop, [](const std::string&) { return true; });
}

}  // namespace tessaly
