#include "transfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "chain_order.h"
#include "error_text.h"
#include "executor.h"
#include "file_copy.h"
#include "file_move.h"
#include "held_file.h"
#include "in_flight.h"
#include "inode_numbers.h"
#include "long_path.h"
#include "no_replace_rename.h"
#include "open_folders.h"
#include "read_back.h"
#include "run_journal.h"
#include "run_plan.h"
#include "run_report.h"
#include "text_routines.h"
#include "texts.h"
#include "trash.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

// Why a file was not copied or moved.
constexpr const char* kBadName = TESSALY_TEXT("Transfer", "新しいファイル名として使えない名前です");
constexpr const char* kNotRegular = TESSALY_TEXT("Transfer", "通常のファイルではありません");
constexpr const char* kAppearedSince =
    TESSALY_TEXT("Transfer", "実行の確認後に先フォルダに同名のファイルが作られたため処理しません");
constexpr const char* kSourceStays =
    TESSALY_TEXT("Transfer", "同じ名前の元ファイルが残るため処理しません");

constexpr const char* kDiffersSourceKept =
    TESSALY_TEXT("Transfer", "コピーを読み返した内容が元ファイルと違うため元ファイルを残します");
constexpr const char* kDiffersCopyRemoved =
    TESSALY_TEXT("Transfer", "コピーを読み返した内容が元ファイルと違うためコピーを削除しました");

std::string Reason(const char* reason) {
    return Translate("Transfer", reason);
}

// Why a copy read back from its disk was not taken: it differs from its
// source, or could not be read; it is removed, and a moved file's source stays.
std::string NotProven(int error, bool move) {
    if (error != kCopyDiffers) {
        return ErrorText(error);
    }
    return Reason(move ? kDiffersSourceKept : kDiffersCopyRemoved);
}

// A moved file whose copy is in place but whose source could not be removed.
std::string SourceLeft(int error) {
    return FillText(Translate("Transfer", "コピーしましたが、元ファイルを削除できません: %1"),
                    {ErrorText(error)});
}

// Copies proven after they are named (the copies of moves across file
// systems, and verified plain copies) wait for one sync of the destination
// before they are read back, and moved sources go; this many at most.
constexpr std::size_t kProofBatch = 256;

class Run : public Executor {
public:
    Run(const FileCatalog& catalog, RunPlan& plan, std::string_view destFolder,
        ProgressSink& progress, const TransferControl& control)
        : Executor(RowCount(catalog, plan), RowCount(catalog, plan), progress, control.cancel,
                   control.journal),
          m_catalog(catalog),
          m_plan(plan),
          m_destFolder(destFolder),
          m_move(plan.move),
          m_verify(control.verify) {
        m_dest.Reset(control.destDir >= 0
                         ? fcntl(control.destDir, F_DUPFD_CLOEXEC, 0)
                         : open(m_destFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        m_destError = m_dest.Valid() ? 0 : errno;
        if (control.dateDirs != nullptr && !catalog.dateFolders.empty()) {
            m_dateDirs = *control.dateDirs;
            for (const std::string& folder : catalog.dateFolders) {
                m_dateFolders.push_back(JoinPath(m_destFolder, folder));
            }
        }
        const auto count = static_cast<std::size_t>(StepCount());
        m_nameTaken.assign(count, 0);
        m_holdFailed.assign(count, 0);
        m_safeElsewhere.assign(count, 0);
        m_pending.resize(count);
        SetLanes(LanesFor());
        if (Lanes() > 1) {
            if (!m_move && m_dest.Valid()) {
                m_staging = std::make_unique<CopyStaging>(m_dest.Get());
            }
            m_sourceFolders = std::make_unique<OpenFolders>();
            if (m_move) {
                m_looked.resize(count);
            }
        }
        if (m_move) {
            OrderMoves();
        }
    }

private:
    static std::int32_t RowCount(const FileCatalog& catalog, const RunPlan& plan) {
        return std::min(plan.Count(), std::max(catalog.count, 0));
    }
    [[nodiscard]] std::string SourceOf(std::int32_t i) const {
        const FileEntry& entry = m_catalog.At(i);
        return JoinPath(entry.folder, entry.name);
    }
    // The source of entry i as its folder reaches it, where requests are
    // round trips; else as its path.
    [[nodiscard]] FileAt SourceAt(std::int32_t i) const {
        return FileIn(m_sourceFolders.get(), SourceOf(i));
    }
    // The folder entry i goes into, as opened and as a path, and its name there.
    [[nodiscard]] int DirOf(std::int32_t i) const {
        const std::int32_t folder = DateFolderIndex(i);
        return folder >= 0 ? m_dateDirs[static_cast<std::size_t>(folder)] : m_dest.Get();
    }
    [[nodiscard]] const std::string& FolderOf(std::int32_t i) const {
        const std::int32_t folder = DateFolderIndex(i);
        return folder >= 0 ? m_dateFolders[static_cast<std::size_t>(folder)] : m_destFolder;
    }
    // The index of entry i's folder by date, or -1 when it goes into the destination.
    [[nodiscard]] std::int32_t DateFolderIndex(std::int32_t i) const {
        const auto at = static_cast<std::size_t>(i);
        const std::int32_t folder =
            at < m_catalog.dateFolderOf.size() ? m_catalog.dateFolderOf[at] : -1;
        return folder >= 0 && static_cast<std::size_t>(folder) < m_dateDirs.size() ? folder : -1;
    }
    [[nodiscard]] std::string NameOf(std::int32_t i) const { return m_catalog.At(i).destName; }
    [[nodiscard]] std::string DestOf(std::int32_t i) const {
        return JoinPath(FolderOf(i), NameOf(i));
    }
    [[nodiscard]] RunRow& Row(std::int32_t i) { return m_plan.Row(i); }
    // How many steps go at a time: several where the destination or the
    // source is a share, unless a copy's steps wait for each other (a copy
    // that takes a held source's name, or the place of a file the trash
    // takes first).
    [[nodiscard]] std::size_t LanesFor() const;

    // A moved source whose name another file takes moves first, unless it is
    // held: the files of a chain go from its free end, one rename each.
    void OrderMoves();
    [[nodiscard]] std::int32_t WaitsFor(std::int32_t i) const override {
        return m_waitsFor.empty() ? -1 : m_waitsFor[static_cast<std::size_t>(i)];
    }
    void LookAhead(std::int32_t i) override;
    // Entry i's moved source as looked at before its turn, when it was a file.
    [[nodiscard]] const struct stat* Looked(std::int32_t i) const;

    void HoldPhase() override;
    void Act(std::int32_t i) override {
        CarryOut(i);
        Withdraw(i);
    }
    [[nodiscard]] std::vector<std::string> HomesOf(std::int32_t i) const override {
        return {SourceOf(i), DestOf(i)};
    }
    [[nodiscard]] bool HeldIsSpare(std::int32_t i) const override {
        // A copy held while its source stays whole, unless a file of the
        // run took the source's name since.
        return !m_move && !m_nameTaken[static_cast<std::size_t>(i)];
    }
    void Rehomed(std::int32_t i, const std::string& now) override {
        // The source's content is there now: an undo takes it back.
        struct stat st {};
        if (m_journal != nullptr && StatPath(now, st) == 0) {
            m_journal->Done({0, true, SourceOf(i), now, FileIdentity::Of(st)});
        }
    }
    [[nodiscard]] Outcome& OutcomeOf(std::int32_t i) override { return Row(i).outcome; }
    [[nodiscard]] std::string PathOf(std::int32_t i) const override { return SourceOf(i); }
    void Finish() override { ProveBatch(); }

    void CarryOut(std::int32_t i);
    void PlaceHeld(std::int32_t i);
    void CopyDirect(std::int32_t i);
    void ReplaceKeeping(std::int32_t i);
    void MoveDirect(std::int32_t i);
    void Succeeded(std::int32_t i);
    void MarkDone(std::int32_t i);
    // Records that the file st describes is about to take entry i's planned
    // name (moved, or a copy); the record stands pending until the step is
    // done. A record of entry i pending from before is withdrawn first.
    void Announce(std::int32_t i, bool move, const struct stat& st);
    // Marks entry i's pending record undone: its file did not take the name.
    void Withdraw(std::int32_t i);
    // Adds a named copy to those waiting for their proof, and proves the
    // batch once it is full.
    void AwaitProof(std::int32_t i, const ContentDigest& digest, const struct stat& copy,
                    bool move);
    // Writes the done record of entry i; its number, when it was written.
    std::optional<std::uint64_t> RecordDone(std::int32_t i, bool move);
    // Syncs the destination, reads back every copy waiting for its proof,
    // and removes the sources of moves whose copies are proven.
    void ProveBatch();
    // Takes the named copy of entry i that failed its proof (or could not
    // be proven) away again; its row fails with why.
    void DropCopy(std::int32_t i, const struct stat& copy, std::optional<std::uint64_t> record,
                  int error, bool move);
    // Whether a copy may replace what stands at entry i's planned name.
    [[nodiscard]] bool MayReplace(std::int32_t i) const;
    // Whether what stands at a replacing row's name is still the file the
    // plan saw there.
    [[nodiscard]] bool StillAsPlanned(std::int32_t i) const;

    void FailCopy(std::int32_t i, int error) {
        Fail(i, error == EINVAL ? Reason(kNotRegular) : NotProven(error, false));
    }

    const FileCatalog& m_catalog;
    RunPlan& m_plan;
    std::string m_destFolder;
    bool m_move;
    bool m_verify;
    UniqueFd m_dest;
    int m_destError = 0;
    // Where copies going side by side into the destination are made (see
    // CopyStaging); removed again before the destination is closed.
    std::unique_ptr<CopyStaging> m_staging;
    std::vector<int> m_dateDirs;             // the folders by date, as the caller opened them
    std::vector<std::string> m_dateFolders;  // ... and their paths
    // Per entry, one byte each, so that steps on several threads never
    // share one: a held source's own name was taken by another entry; a
    // source that could not be put aside; a source's content also exists
    // under another name.
    std::vector<unsigned char> m_nameTaken;
    std::vector<unsigned char> m_holdFailed;
    std::vector<unsigned char> m_safeElsewhere;
    // A copy named before its proof: a move's across file systems (its
    // source still there), or a verified plain copy.
    struct Unproven {
        std::int32_t row;
        std::optional<std::uint64_t> record;  // its copy record
        ContentDigest digest;                 // the source's bytes as the copy read them
        struct stat copy;
        bool move;
    };
    std::vector<Unproven> m_unproven;
    std::mutex m_unprovenLock;
    // Per entry: the done record written for its step in progress, before
    // its file took its name.
    std::vector<std::optional<std::uint64_t>> m_pending;
    std::unique_ptr<OpenFolders> m_sourceFolders;  // see SourceAt
    // Where requests are round trips: each moved file as it was looked at,
    // as it was held or before its turn (see LookAhead); all zero when not.
    std::vector<struct stat> m_looked;
    std::vector<std::int32_t> m_waitsFor;  // per entry: see WaitsFor; empty when none waits
};

void Run::OrderMoves() {
    // A held source's name is free once the holds are done: only a file
    // that stays under its name until its own turn is waited for.
    std::vector<std::int32_t> next(static_cast<std::size_t>(StepCount()), -1);
    bool waits = false;
    for (std::int32_t i = 0; i < StepCount(); ++i) {
        const std::int32_t holder = Row(i).holder;
        if (Row(i).step != Step::Skip && holder >= 0 && holder < StepCount() &&
            Row(holder).step != Step::Held) {
            next[static_cast<std::size_t>(i)] = holder;
            waits = true;
        }
    }
    if (!waits) {
        return;
    }
    ChainOrder chains = OrderChains(next);
    m_waitsFor = std::move(chains.waitsFor);
    SetOrder(std::move(chains.order));
}

void Run::LookAhead(std::int32_t i) {
    const auto row = static_cast<std::size_t>(i);
    if (m_looked.empty() || Row(i).step != Step::Direct || Row(i).clash != Clash::None) {
        return;
    }
    if (StatFile(SourceAt(i), m_looked[row]) != 0) {
        m_looked[row] = {};
    }
}

const struct stat* Run::Looked(std::int32_t i) const {
    if (m_looked.empty()) {
        return nullptr;
    }
    const struct stat& st = m_looked[static_cast<std::size_t>(i)];
    return S_ISREG(st.st_mode) ? &st : nullptr;
}

std::size_t Run::LanesFor() const {
    if (!m_dest.Valid() || StepCount() == 0) {
        return 1;
    }
    if (!m_move &&
        (m_plan.replaces > 0 || std::any_of(m_plan.rows.begin(), m_plan.rows.end(),
                                            [](const RunRow& row) { return row.holder >= 0; }))) {
        return 1;
    }
    const UniqueFd source(OpenFolderPath(m_catalog.At(0).folder, O_PATH));
    return std::max(RequestsInFlight(m_dest.Get()),
                    source.Valid() ? RequestsInFlight(source.Get()) : 1);
}

void Run::HoldPhase() {
    if (m_destError != 0) {
        return;
    }
    std::vector<std::int32_t> held;
    std::vector<HoldRecord> records;
    for (std::int32_t i = 0; i < StepCount(); ++i) {
        if (Row(i).step == Step::Held) {
            HeldFile& file = m_held[static_cast<std::size_t>(i)];
            file = {DirOf(i), FolderOf(i), NewHeldName()};
            held.push_back(i);
            records.push_back({SourceOf(i), file.Path(), DestOf(i)});
        }
    }
    const auto hold = [&](std::size_t k, const HeldAnnounce& announce) {
        const std::string& heldName = m_held[static_cast<std::size_t>(held[k])].name;
        if (m_move) {
            // A rename keeps what identifies the file.
            const FileAt source = SourceAt(held[k]);
            struct stat st {};
            if (const int error = StatFile(source, st); error != 0) {
                return error;
            }
            announce({false, FileIdentity::Of(st), FileIdentity::Of(st)});
            if (!m_looked.empty()) {
                m_looked[static_cast<std::size_t>(held[k])] = st;
            }
            return RenameWithoutReplacing(source.dir, source.name, DirOf(held[k]), heldName);
        }
        struct stat source {};
        CopyCheck check;
        check.readBack = true;
        return CopyIntoPlace(
            records[k].source, DirOf(held[k]), heldName, false, source, &m_progress,
            [&](const struct stat& copy) {
                announce({true, FileIdentity::Of(copy), FileIdentity::Of(source)});
            },
            m_verify ? &check : nullptr);
    };
    const std::vector<int> errors = HoldFiles(held, records, hold);
    for (std::size_t k = 0; k < held.size(); ++k) {
        const auto row = static_cast<std::size_t>(held[k]);
        m_safeElsewhere[row] = errors[k] == 0;
        if (errors[k] != 0) {
            m_holdFailed[row] = true;
            FailCopy(held[k], errors[k]);
        }
    }
}

bool Run::MayReplace(std::int32_t i) const {
    const std::int32_t holder = m_plan.Row(i).holder;
    if (holder >= 0) {
        // Another source of the run stands there: only while its content is
        // safe under another name (held, or already in its place).
        return m_safeElsewhere[static_cast<std::size_t>(holder)];
    }
    // A file outside the run is moved to the trash first, never replaced.
    return false;
}

bool Run::StillAsPlanned(std::int32_t i) const {
    const ReplacedFile* planned = m_plan.ReplacedAt(i);
    struct stat st {};
    if (fstatat(DirOf(i), NameOf(i).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT;  // gone since: the copy takes a free name
    }
    if (planned == nullptr) {
        return false;
    }
    // Where inode numbers are made up at each look, the size and the status
    // change time, which any write or rename moves, must tell it.
    return IsUnchanged(st, planned->identity) &&
           FileIdentity::Of(st).ctimeNs == planned->identity.ctimeNs;
}

void Run::CarryOut(std::int32_t i) {
    const auto row = static_cast<std::size_t>(i);
    if (m_destError != 0) {
        Fail(i, ErrorText(m_destError));
        return;
    }
    const Clash clash = Row(i).clash;
    if (m_holdFailed[row]) {
        return;  // reported when its hold failed
    }
    if (LeftOut(clash)) {
        Row(i).outcome = Outcome::Skipped;  // the destination holds it already
        return;
    }
    if (Row(i).step == Step::Skip) {
        if (clash != Clash::None) {
            Fail(i, ClashReason(clash));
        } else {
            Done(i);  // already at its planned name
        }
        return;
    }
    if (!IsUsableName(NameOf(i))) {
        Fail(i, Reason(kBadName));
        return;
    }
    if (!m_move && Row(i).holder >= 0 && !MayReplace(i)) {
        Fail(i, Reason(kSourceStays));
        return;
    }
    if (const std::int32_t before = WaitsFor(i);
        before >= 0 && Row(before).outcome != Outcome::Done) {
        Fail(i, Reason(kSourceStays));  // the file at its name did not move
        return;
    }
    if (clash == Clash::Replaces && !StillAsPlanned(i)) {
        Fail(i, Reason(kAppearedSince));
        return;
    }
    if (clash == Clash::Replaces && Row(i).holder < 0) {
        ReplaceKeeping(i);
        return;
    }
    if (Row(i).step == Step::Held) {
        PlaceHeld(i);
    } else if (m_move) {
        MoveDirect(i);
    } else {
        CopyDirect(i);
    }
}

void Run::PlaceHeld(std::int32_t i) {
    const auto row = static_cast<std::size_t>(i);
    const std::string& heldName = m_held[row].name;
    const std::string destName = NameOf(i);
    // A rename keeps what identifies the file: its record can come first.
    // A moved file was looked at as it was held; on a share that look is
    // not made again.
    struct stat st {};
    int error = 0;
    if (m_move && !m_looked.empty()) {
        st = m_looked[row];
    } else if (fstatat(DirOf(i), heldName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        error = errno;
    }
    if (error == 0) {
        Announce(i, m_move, st);
        if (!m_move && MayReplace(i)) {
            error =
                renameat(DirOf(i), heldName.c_str(), DirOf(i), destName.c_str()) == 0 ? 0 : errno;
        } else {
            error = RenameWithoutReplacing(DirOf(i), heldName, DirOf(i), destName);
        }
    }
    if (error == 0) {
        m_held[row].name.clear();
        if (!m_move && m_verify) {
            Proven();  // read back before it took its held name
        }
        Succeeded(i);
        return;
    }
    Withdraw(i);
    std::string reason = error == EEXIST ? Reason(kAppearedSince) : ErrorText(error);
    if (HeldIsSpare(i)) {
        m_safeElsewhere[row] = false;  // the source itself is whole and must stay so
    }
    // Otherwise the held file is the only one with this content: it goes
    // back under a real name. A moved file's own name is another entry's to
    // take (which is why it was held), maybe at this very moment on another
    // thread: it goes beside that name, not in its way.
    const std::string source = SourceOf(i);
    reason += GiveBack(
        i, m_move ? std::vector<std::string>{RecoveryPath(source, 1), RecoveryPath(source, 2)}
                  : std::vector<std::string>{source});
    Fail(i, std::move(reason));
}

void Run::ReplaceKeeping(std::int32_t i) {
    // The file the copy replaces goes to the trash first, so that nothing a
    // run replaces is lost, and undo can put it back.
    KeptFile kept;
    if (const int error = KeepAndRecord(DirOf(i), FolderOf(i), NameOf(i), m_journal, kept);
        error != 0) {
        Fail(i, FillText(Translate("Transfer", "置き換えるファイルをごみ箱に移せません: %1"),
                         {ErrorText(error)}));
        return;
    }
    CopyDirect(i);
    if (kept.path.empty()) {
        return;
    }
    if (Row(i).outcome == Outcome::Done) {
        if (kept.info.empty()) {
            KeptBeside(kept.path);
        }
        return;
    }
    // The copy did not take the name: the old file comes back.
    if (PutKeptFileBack(kept, DestOf(i)) == 0) {
        if (m_journal != nullptr) {
            m_journal->ReplacedUndone(kept.path);
        }
    } else if (kept.info.empty()) {
        KeptBeside(kept.path);
    }
}

void Run::CopyDirect(std::int32_t i) {
    struct stat source {};
    struct stat named {};
    // A copy that takes the place of another file is proven before it is
    // named, so that a bad one never replaces anything; the others are read
    // back in a batch after one sync.
    const bool replaces = MayReplace(i) || Row(i).clash == Clash::Replaces;
    CopyCheck check;
    check.readBack = replaces;
    // The staging folders stand in the destination itself: a copy into a
    // folder by date takes its name there the usual way.
    const int error = CopyIntoPlace(
        SourceOf(i), DirOf(i), NameOf(i), MayReplace(i), source, &m_progress,
        [&](const struct stat& copy) {
            named = copy;
            Announce(i, false, copy);
        },
        m_verify ? &check : nullptr, DirOf(i) == m_dest.Get() ? m_staging.get() : nullptr);
    if (error == EEXIST) {
        Fail(i, Reason(kAppearedSince));
    } else if (error != 0) {
        FailCopy(i, error);
    } else if (m_verify && !replaces) {
        AwaitProof(i, check.digest, named, false);
    } else {
        if (m_verify) {
            Proven();
        }
        Succeeded(i);
    }
}

void Run::MoveDirect(std::int32_t i) {
    const std::string source = SourceOf(i);
    const FileAt sourceAt = SourceAt(i);
    // A file looked at before its turn is one (a link is looked at again,
    // through to what it names).
    const struct stat* looked = Looked(i);
    struct stat st {};
    if (looked == nullptr) {
        if (const int error = StatFile(sourceAt, st, true); error != 0) {
            Fail(i, ErrorText(error));
            return;
        }
        if (!S_ISREG(st.st_mode)) {
            Fail(i, Reason(kNotRegular));
            return;
        }
    }
    const MoveResult result = MoveFile(
        sourceAt, source, DirOf(i), NameOf(i), AcrossFileSystems::LeaveSource, &m_progress,
        m_journal != nullptr
            ? BeforeMoving([&](const struct stat& file, bool copy) { Announce(i, !copy, file); })
            : BeforeMoving(),
        looked);
    if (result.copiedAcross) {
        // Until its source is gone, the file is a copy, recorded so.
        AwaitProof(i, result.digest, result.copy, true);
    } else if (result.sourceLeft) {
        Fail(i, SourceLeft(result.error));
    } else if (result.error == EEXIST) {
        Fail(i, Reason(kAppearedSince));
    } else if (result.error != 0) {
        Fail(i, ErrorText(result.error));
    } else {
        Succeeded(i);
    }
}

void Run::AwaitProof(std::int32_t i, const ContentDigest& digest, const struct stat& copy,
                     bool move) {
    const auto row = static_cast<std::size_t>(i);
    bool full = false;
    {
        const std::lock_guard lock(m_unprovenLock);
        m_unproven.push_back({i, m_pending[row], digest, copy, move});
        full = m_unproven.size() >= kProofBatch;
    }
    m_pending[row].reset();
    if (full) {
        ProveBatch();
    }
}

void Run::ProveBatch() {
    // Steps on other threads go on adding to the next batch meanwhile.
    std::vector<Unproven> batch;
    {
        const std::lock_guard lock(m_unprovenLock);
        batch.swap(m_unproven);
    }
    if (batch.empty()) {
        return;
    }
    // The copies reach the disk before any is read back and any of their
    // sources is removed, and the journal says "moved" before a source goes:
    // a run killed in between leaves a move that undo takes back, or a copy
    // that undo removes, never a source removed under a record that says
    // "copied".
    const int syncError = SyncFileSystem(m_dest.Get());
    for (const Unproven& copy : batch) {
        const std::int32_t i = copy.row;
        if (syncError != 0 && copy.move) {
            Fail(i, SourceLeft(syncError));
            continue;
        }
        const int error =
            syncError != 0 ? syncError : ProveCopy(DirOf(i), NameOf(i), copy.copy, copy.digest);
        if (error != 0) {
            DropCopy(i, copy.copy, copy.record, error, copy.move);
            continue;
        }
        Proven();
        if (!copy.move) {
            MarkDone(i);
            continue;
        }
        if (m_journal != nullptr) {
            RecordDone(i, true);
            if (copy.record) {
                m_journal->Undone(*copy.record);  // the move stands in its place
            }
        }
        if (const int error = UnlinkPath(SourceOf(i)); error != 0) {
            Fail(i, SourceLeft(error));
        } else {
            MarkDone(i);
        }
    }
}

void Run::DropCopy(std::int32_t i, const struct stat& copy, std::optional<std::uint64_t> record,
                   int error, bool move) {
    // The copy goes first, then its record is marked undone: a run killed in
    // between leaves a record of a copy that is not there, which the next
    // start settles, never a bad copy that undo would not know of.
    const int removeError = RemoveCopy(DirOf(i), NameOf(i), copy);
    if (removeError != 0 && removeError != ENOENT) {
        Fail(i, FillText(Translate("Transfer", "%1。コピーを削除できません: %2"),
                         {NotProven(error, move), ErrorText(removeError)}));
        return;
    }
    if (m_journal != nullptr && record) {
        m_journal->Undone(*record);
    }
    Fail(i, NotProven(error, move));
}

void Run::Succeeded(std::int32_t i) {
    MarkDone(i);
    // Its record was written before the file took its name.
    m_pending[static_cast<std::size_t>(i)].reset();
}

void Run::Announce(std::int32_t i, bool move, const struct stat& st) {
    if (m_journal == nullptr) {
        return;
    }
    Withdraw(i);
    m_pending[static_cast<std::size_t>(i)] =
        m_journal->Done({0, move, SourceOf(i), DestOf(i), FileIdentity::Of(st)});
}

void Run::Withdraw(std::int32_t i) {
    std::optional<std::uint64_t>& pending = m_pending[static_cast<std::size_t>(i)];
    if (pending) {
        m_journal->Undone(*pending);
        pending.reset();
    }
}

void Run::MarkDone(std::int32_t i) {
    Done(i);
    if (const std::int32_t holder = Row(i).holder; holder >= 0) {
        m_nameTaken[static_cast<std::size_t>(holder)] = true;
    }
}

std::optional<std::uint64_t> Run::RecordDone(std::int32_t i, bool move) {
    struct stat st {};
    if (fstatat(DirOf(i), NameOf(i).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return m_journal->Done({0, move, SourceOf(i), DestOf(i), FileIdentity::Of(st)});
}

}  // namespace

TransferReport RunTransfer(const FileCatalog& catalog, RunPlan& plan, std::string_view destFolder,
                           ProgressSink& progress, const TransferControl& control) {
    Run run(catalog, plan, destFolder, progress, control);
    return run.Execute();
}

std::string DescribeTransfer(const TransferReport& report, const MessageSink* shownBy) {
    const std::size_t failed = report.failures.size();
    // A run in which no file could be done is not done.
    std::string text = report.stopped ? Translate("Report", "中止しました")
                       : report.done == 0 && failed > 0
                           ? Translate("Transfer", "どのファイルも処理できませんでした")
                           : Translate("Transfer", "処理が完了しました");
    if (report.stopped) {
        text.append("\n").append(
            FillText(Translate("Transfer", "%1個のファイルを処理しました。", nullptr, report.done),
                     {NumberText(report.done)}));
        text.append("\n").append(FillText(
            Translate("Transfer", "%1個のファイルは処理していません。", nullptr, report.notReached),
            {NumberText(report.notReached)}));
    }
    if (report.proven > 0) {
        text.append("\n").append(FillText(
            Translate("Transfer", "%1個のコピーを読み返して元ファイルと同じことを確かめました。",
                      nullptr, report.proven),
            {NumberText(report.proven)}));
    }
    if (!report.keptBeside.empty()) {
        text.append("\n").append(Translate(
            "Transfer", "ごみ箱を使えないため、置き換えたファイルを次の名前で残しました:"));
        std::vector<std::string> lines;
        for (std::size_t k = 0; k < report.keptBeside.size() && k < kListedFailures; ++k) {
            const std::string& path = report.keptBeside[k];
            lines.push_back(shownBy != nullptr ? shownBy->PathText(path) : path);
        }
        AppendListedLines(text, lines, report.keptBeside.size());
    }
    if (failed == 0) {
        return text;
    }
    text.append("\n").append(
        FillText(Translate("Transfer", "%1個のファイルを処理できませんでした。", nullptr, failed),
                 {NumberText(static_cast<std::int64_t>(failed))}));
    AppendFailureLines(text, report.failures, shownBy);
    return text;
}

}  // namespace tessaly
