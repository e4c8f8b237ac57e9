/*
 * Turns the undo index into lines of text and back, and keeps that text in a file in the folder of
 * journals. To save, the whole text is encoded first, written to a temporary file and renamed into
 * place. To load, the open file is checked before it is read, and the parser tests the closing
 * line before it looks at any entry. One bad line refuses the whole text, so a caller of
 * ReadUndoIndex gets a whole index or an empty one. The text does not name its fields: the encoder
 * and the parser must list the same ones in the same order.
 */
#include "undo_index.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <utility>

#include "escape.h"
#include "read_all.h"
#include "text_routines.h"
#include "unique_fd.h"
#include "write_all.h"

namespace tessaly {
namespace {

constexpr std::string_view kMagic = "tessaly-undo-index";
constexpr std::string_view kVersion = "1";
// Far more than any index of the kept journals needs: a larger file is no
// index of this program.
constexpr std::int64_t kMaxIndexBytes = std::int64_t{16} << 20;

std::int64_t Nanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// FNV-1a over the whole text before the last line: an index cut short or
// changed is not used.
std::uint32_t TextCheck(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast makes bytes above 127 count the same whether char is signed or not, and the
        // unsigned product wraps at 32 bits, as FNV-1a needs.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// Writes one line of escaped, TAB-separated fields.
class LineWriter {
public:
    explicit LineWriter(std::string& out, std::string_view kind) : m_out(out) { m_out += kind; }
    // The line ends when the writer is destroyed, so a temporary closes its line at the end of its
    // statement; a named one would hold it open until its scope ends.
    ~LineWriter() { m_out += '\n'; }
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    LineWriter& Text(std::string_view text) {
        m_out += '\t';
        AppendEscaped(m_out, text, kJournalFieldRule);
        return *this;
    }
    template <typename Number>
    LineWriter& Num(Number value) {
        m_out += '\t';
        m_out += std::to_string(value);
        return *this;
    }
    LineWriter& Flag(bool value) { return Num(value ? 1 : 0); }

private:
    std::string& m_out;
};

// Reads the fields of one line in order; any field that does not fit leaves
// the reader failed.
class LineReader {
public:
    explicit LineReader(std::string_view line) {
        while (true) {
            const std::size_t tab = line.find('\t');
            // The fields are views into the caller's text, which must outlive the reader. An empty
            // line still gives one empty field, so Kind() has something to return; "a\t\tb" gives
            // three, the middle one empty.
            m_fields.push_back(line.substr(0, tab));
            if (tab == std::string_view::npos) {
                break;
            }
            line.remove_prefix(tab + 1);
        }
    }

    [[nodiscard]] std::string_view Kind() const { return m_fields[0]; }
    // A line with fields left over fails as well as one with too few; counting starts at 1 because
    // field 0 is the kind.
    [[nodiscard]] bool Ok() const { return m_ok && m_next == m_fields.size(); }

    LineReader& Text(std::string& text, bool path = false, bool mayBeEmpty = false) {
        const std::string_view field = Next();
        // Once a field has failed, later ones are no longer unescaped. With path set the text must
        // be absolute, though mayBeEmpty lets an empty one pass too.
        m_ok = m_ok && Unescape(field, kJournalFieldRule, text) &&
               (!path || (mayBeEmpty && text.empty()) || IsAbsolute(text));
        return *this;
    }
    template <typename Number>
    LineReader& Num(Number& value) {
        const std::string_view field = Next();
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        // from_chars stops at the first character that does not fit, so "12x" is caught only by
        // comparing end. A number too large for the type of value gives an error, not a cut value.
        m_ok = m_ok && !field.empty() && error == std::errc() && end == field.data() + field.size();
        return *this;
    }
    LineReader& Flag(bool& value) {
        const std::string_view field = Next();
        m_ok = m_ok && (field == "0" || field == "1");
        value = field == "1";
        return *this;
    }

private:
    std::string_view Next() {
        if (m_next >= m_fields.size()) {
            m_ok = false;
            return {};
        }
        return m_fields[m_next++];
    }

    std::vector<std::string_view> m_fields;
    std::size_t m_next = 1;
    bool m_ok = true;
};

void EncodeEntry(std::string& out, const std::string& name, const UndoIndexEntry& entry) {
    const Journal& outline = entry.outline;
    const JournalStamp& stamp = entry.stamp;
    LineWriter(out, "journal")
        .Text(name)
        .Num(stamp.device)
        .Num(stamp.inode)
        .Num(stamp.size)
        .Num(stamp.mtimeNs)
        .Num(stamp.ctimeNs)
        .Flag(outline.headerOk)
        .Flag(outline.ended)
        .Flag(entry.planOnly)
        .Flag(entry.quietKnown);
    const JournalHeader& header = outline.header;
    LineWriter(out, "run")
        .Num(header.time)
        .Flag(header.move)
        .Text(header.sourceFolder)
        .Text(header.destFolder)
        .Text(header.createdFolder)
        .Text(header.backupFolder)
        .Text(header.backupCreatedFolder);
    LineWriter(out, "folder")
        .Flag(outline.folderKnown)
        .Num(outline.folder.device)
        .Num(outline.folder.inode)
        .Flag(outline.folderUndone)
        .Flag(outline.backupFolderKnown)
        .Num(outline.backupFolderId.device)
        .Num(outline.backupFolderId.inode)
        .Flag(outline.backupFolderUndone);
    for (const MadeFolder& made : outline.madeFolders) {
        LineWriter(out, "made")
            .Text(made.path)
            .Flag(made.known)
            .Num(made.identity.device)
            .Num(made.identity.inode)
            .Flag(made.undone);
    }
    for (const RunFile& file : entry.there) {
        LineWriter(out, "there")
            .Text(file.path)
            .Num(file.identity.device)
            .Num(file.identity.inode)
            .Num(file.identity.size)
            .Num(file.identity.mtimeNs);
    }
    for (const QuietFolder& folder : entry.quiet) {
        LineWriter(out, "quiet")
            .Text(folder.path)
            .Flag(folder.absent)
            .Num(folder.device)
            .Num(folder.inode)
            .Num(folder.ctimeNs)
            .Num(folder.mtimeNs);
    }
}

// Reads the line of one kind of an entry into it; false when it does not fit.
bool ParseEntryLine(LineReader& line, UndoIndexEntry& entry) {
    Journal& outline = entry.outline;
    if (line.Kind() == "run") {
        JournalHeader& header = outline.header;
        line.Num(header.time)
            .Flag(header.move)
            .Text(header.sourceFolder, true)
            .Text(header.destFolder, true)
            .Text(header.createdFolder, true, true)
            .Text(header.backupFolder, true, true)
            .Text(header.backupCreatedFolder, true, true);
    } else if (line.Kind() == "folder") {
        line.Flag(outline.folderKnown)
            .Num(outline.folder.device)
            .Num(outline.folder.inode)
            .Flag(outline.folderUndone)
            .Flag(outline.backupFolderKnown)
            .Num(outline.backupFolderId.device)
            .Num(outline.backupFolderId.inode)
            .Flag(outline.backupFolderUndone);
    } else if (line.Kind() == "made") {
        // The element is added before its line is checked; a half-filled one does no harm, since a
        // false return makes the caller drop the whole index.
        MadeFolder& made = outline.madeFolders.emplace_back();
        line.Text(made.path, true)
            .Flag(made.known)
            .Num(made.identity.device)
            .Num(made.identity.inode)
            .Flag(made.undone);
    } else if (line.Kind() == "there") {
        RunFile& file = entry.there.emplace_back();
        line.Text(file.path, true)
            .Num(file.identity.device)
            .Num(file.identity.inode)
            .Num(file.identity.size)
            .Num(file.identity.mtimeNs);
    } else if (line.Kind() == "quiet") {
        QuietFolder& folder = entry.quiet.emplace_back();
        line.Text(folder.path, true)
            .Flag(folder.absent)
            .Num(folder.device)
            .Num(folder.inode)
            .Num(folder.ctimeNs)
            .Num(folder.mtimeNs);
    } else {
        return false;
    }
    return line.Ok();
}

}  // namespace

JournalStamp JournalStamp::Of(const struct stat& st) {
    // Both times are kept because a program can set a file's mtime back, while the system moves
    // ctime on at such a change.
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size), Nanoseconds(st.st_mtim),
            Nanoseconds(st.st_ctim)};
}

std::string EncodeUndoIndex(const UndoIndex& index) {
    std::string out;
    LineWriter(out, kMagic).Text(kVersion);
    for (const auto& [name, entry] : index) {
        EncodeEntry(out, name, entry);
    }
    // Taken before the closing line is begun, so it covers everything up to and including the
    // newline before "end". An empty index is thus two lines, the magic one and an "end" with
    // count 0.
    const std::uint32_t check = TextCheck(out);
    LineWriter(out, "end").Num(index.size()).Num(check);
    return out;
}

std::optional<UndoIndex> ParseUndoIndex(std::string_view text) {
    // The last line closes the index and checks everything before it.
    if (text.empty() || text.back() != '\n') {
        return std::nullopt;
    }
    // The search starts before the final newline. In "A\nend\t0\t7\n", 10 bytes long, it starts at
    // 8 and finds 1, so body is "A\n" and the last line is the 7 bytes from 2. For a lone newline
    // the start wraps to the largest value; the newline at 0 is found, and the empty last line
    // then fails because its kind is not "end".
    const std::size_t lastStart = text.rfind('\n', text.size() - 2);
    if (lastStart == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view body = text.substr(0, lastStart + 1);
    LineReader last(text.substr(lastStart + 1, text.size() - lastStart - 2));
    std::size_t count = 0;
    std::uint32_t check = 0;
    if (last.Kind() != "end" || !last.Num(count).Num(check).Ok() || check != TextCheck(body)) {
        return std::nullopt;
    }
    UndoIndex index;
    UndoIndexEntry* entry = nullptr;
    bool first = true;
    bool headerSeen = false;
    std::string_view rest = body;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        LineReader line(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        if (first) {
            std::string version;
            if (line.Kind() != kMagic || !line.Text(version).Ok() || version != kVersion) {
                return std::nullopt;
            }
            first = false;
            continue;
        }
        if (line.Kind() == "journal") {
            std::string name;
            UndoIndexEntry next;
            JournalStamp& stamp = next.stamp;
            line.Text(name)
                .Num(stamp.device)
                .Num(stamp.inode)
                .Num(stamp.size)
                .Num(stamp.mtimeNs)
                .Num(stamp.ctimeNs)
                .Flag(next.outline.headerOk)
                .Flag(next.outline.ended)
                .Flag(next.planOnly)
                .Flag(next.quietKnown);
            if (!line.Ok() || !IsJournalName(name) || index.contains(name) ||
                (entry != nullptr && !headerSeen)) {
                return std::nullopt;
            }
            // The lines that follow go into this entry through the pointer, which stays valid
            // because a map does not move its elements.
            entry = &index.emplace(std::move(name), std::move(next)).first->second;
            headerSeen = false;
            continue;
        }
        // Two equal sides mean a wrong order: a "run" line when one was seen already (true, true),
        // or another line before it (false, false). So each entry has exactly one "run" line, and
        // it comes first.
        if (entry == nullptr || (line.Kind() == "run") == headerSeen ||
            !ParseEntryLine(line, *entry)) {
            return std::nullopt;
        }
        headerSeen = true;
    }
    // The last entry has no "journal" line after it to test that its "run" line came, so that is
    // done here; count is of journals, not lines.
    if (first || (entry != nullptr && !headerSeen) || count != index.size()) {
        return std::nullopt;
    }
    return index;
}

UndoIndex ReadUndoIndex(int folder) {
    const std::string name(kUndoIndexName);
    // O_NOFOLLOW refuses a symbolic link at the name, and O_NONBLOCK keeps a pipe there from
    // holding up the open, which comes before the test for a regular file.
    const UniqueFd fd(
        openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // The status is taken from the descriptor, so it is that of the file read below even if the
    // name is given to another meanwhile.
    struct stat st {};
    // Someone else's file, or one others may write, could say anything.
    if (!fd.Valid() || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0 ||
        st.st_size > kMaxIndexBytes) {
        return {};
    }
    std::string text;
    const auto limit = static_cast<std::size_t>(kMaxIndexBytes);
    // The size is tested again because the file may have grown since fstat.
    if (ReadAll(fd.Get(), text, limit) != 0 || text.size() > limit) {
        return {};
    }
    std::optional<UndoIndex> index = ParseUndoIndex(text);
    return index ? std::move(*index) : UndoIndex();
}

bool WriteUndoIndex(int folder, const UndoIndex& index) {
    // A name of this process and call of its own: two threads, or two
    // programs, writing at once each rename a whole index over it.
    static std::atomic<unsigned> calls{0};
    // The first call in process 4321 writes to ".undo-index-4321-1.tmp", in the same folder
    // because a rename cannot cross file systems.
    const std::string temporary = "." + std::string(kUndoIndexName) + "-" +
                                  std::to_string(getpid()) + "-" + std::to_string(++calls) + ".tmp";
    const std::string text = EncodeUndoIndex(index);
    // The same limit as in ReadUndoIndex, which would refuse a larger file.
    if (static_cast<std::int64_t>(text.size()) > kMaxIndexBytes) {
        return false;
    }
    unlinkat(folder, temporary.c_str(), 0);  // one left by a crash of a process of this id
    // O_EXCL fails if the name is taken, hence the removal before. Mode 0600 gives nobody else
    // write access, which ReadUndoIndex insists on.
    const UniqueFd fd(openat(folder, temporary.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.Valid()) {
        return false;
    }
    // The rename comes only after the whole text is written, so until then, and after a failure,
    // the earlier index stays as it was.
    if (WriteAll(fd.Get(), text) != 0 ||
        renameat(folder, temporary.c_str(), folder, std::string(kUndoIndexName).c_str()) != 0) {
        unlinkat(folder, temporary.c_str(), 0);
        return false;
    }
    return true;
}

}  // namespace tessaly
