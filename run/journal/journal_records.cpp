/*
 * Turns journal records into lines of tab-separated fields and reads such fields back into a
 * Journal. One table, Descriptions, drives both ways: EncodeRecord writes the fields in the order
 * of a row's shapes, and ApplyRecord parses them by the same shapes, then lets the row's function
 * change the journal. Between the two, values travel in RecordValues, in one list per type.
 * Records build on earlier ones, so they have to be applied in the order they were written, the
 * run record first.
 */
#include "journal_records.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <utility>

#include "escape.h"
#include "text_routines.h"

namespace tessaly {
namespace {

// The shape of one field as it is written.
enum class Shape : std::uint8_t {
    Path,       // an absolute path
    MaybePath,  // an absolute path, or empty
    Mode,       // "copy" or "move"
    Text,       // any text
    Number,     // an unsigned decimal number
    Time,       // a decimal number, perhaps negative
    Identity,   // a file's device, inode, size and modification time: four numbers
};

using Apply = bool (*)(Journal& journal, RecordValues& values);

// One kind of record: its name, its fields, and what reading it does.
struct Description {
    RecordKind kind;
    std::string_view name;
    // Their order is the order on the line. Changing it changes what written journals mean, and
    // the indexes used in apply with it.
    std::vector<Shape> fields;
    // Called only after the fields have parsed; false means that the record does not fit what was
    // read before it.
    Apply apply;
};

bool MarkEnded(Journal& journal, RecordValues& /*values*/) {
    // Two flags, because a later hold clears ended again while runEnded stays set.
    journal.ended = true;
    journal.runEnded = true;
    return true;
}

const std::vector<Description>& Descriptions() {
    using enum Shape;
    // Built once, on the first call, and never changed, so the pointers that FindDescription
    // returns stay valid.
    static const std::vector<Description> descriptions = {
        {RecordKind::Run,
         "run",
         {Time, Mode, Path, Path, MaybePath},
         [](Journal& journal, RecordValues& v) {
             // Values are counted per list, not per field: the time is times[0], while the mode
             // and the three paths are texts[0] to texts[3]. The backup folders stay empty until a
             // backup record names them.
             journal.header = {.time = v.times[0],
                               .move = v.texts[0] == "move",
                               .sourceFolder = std::move(v.texts[1]),
                               .destFolder = std::move(v.texts[2]),
                               .createdFolder = std::move(v.texts[3]),
                               .backupFolder = {},
                               .backupCreatedFolder = {}};
             // Opens the gate in ApplyRecord, which refuses the other kinds of record until this
             // is set.
             journal.headerOk = true;
             return true;
         }},
        {RecordKind::Hold,
         "hold",
         {Path, Path, Path},
         [](Journal& journal, RecordValues& v) {
             // A hold after the run's end mark was made by an undo of it.
             journal.holds.push_back(
                 {{std::move(v.texts[0]), std::move(v.texts[1]), std::move(v.texts[2])},
                  std::nullopt,
                  journal.runEnded});
             // Work is under way again, so the journal is unfinished until the next end mark.
             // After run, end, hold, ended is false and runEnded is still true.
             journal.ended = false;
             return true;
         }},
        {RecordKind::Held,
         "held",
         {Path, Mode, Identity, Identity},
         [](Journal& journal, RecordValues& v) {
             // Searched from the back, so that the latest hold wins when a temporary path was used
             // more than once. Counting down inside the condition lets the unsigned index stop at
             // 0.
             for (std::size_t k = journal.holds.size(); k-- > 0;) {
                 if (journal.holds[k].temporary == v.texts[0]) {
                     journal.holds[k].held =
                         HeldState{v.texts[1] == "copy", v.identities[0], v.identities[1]};
                     return true;
                 }
             }
             return false;
         }},
        {RecordKind::Done,
         "done",
         {Number, Mode, Path, Path, Identity},
         [](Journal& journal, RecordValues& v) {
             // The size before the push is the index of the new entry. A number that comes again
             // takes over the mapping: done 5 at index 0 and again at index 2 makes a later undo
             // of 5 mark index 2.
             journal.lastDoneOf[v.numbers[0]] = journal.done.size();
             journal.done.push_back({v.numbers[0], v.texts[0] == "move", std::move(v.texts[1]),
                                     std::move(v.texts[2]), v.identities[0]});
             // Kept parallel to done: the two must grow together, as undo uses one index for both.
             journal.undone.push_back(false);
             return true;
         }},
        {RecordKind::List,
         "list",
         {Path, Identity},
         [](Journal& journal, RecordValues& v) {
             journal.listPath = std::move(v.texts[0]);
             journal.listIdentity = v.identities[0];
             return true;
         }},
        {RecordKind::Made,
         "made",
         {Number, Number},
         [](Journal& journal, RecordValues& v) {
             // The identity belongs to the folder the run record said it would create; without
             // such a folder the record is refused.
             if (journal.header.createdFolder.empty()) {
                 return false;
             }
             journal.folder = {.device = v.numbers[0], .inode = v.numbers[1]};
             journal.folderKnown = true;
             return true;
         }},
        {RecordKind::Backup,
         "backup",
         {Path, MaybePath},
         [](Journal& journal, RecordValues& v) {
             // These fill the header after the run record. They must be set before a backup-made
             // record, which is refused while backupCreatedFolder is empty.
             journal.header.backupFolder = std::move(v.texts[0]);
             journal.header.backupCreatedFolder = std::move(v.texts[1]);
             return true;
         }},
        {RecordKind::BackupMade,
         "backup-made",
         {Number, Number},
         [](Journal& journal, RecordValues& v) {
             if (journal.header.backupCreatedFolder.empty()) {
                 return false;
             }
             journal.backupFolderId = {.device = v.numbers[0], .inode = v.numbers[1]};
             journal.backupFolderKnown = true;
             return true;
         }},
        {RecordKind::BackupFolderUndone,
         "undo-backup-folder",
         {},
         [](Journal& journal, RecordValues& /*values*/) {
             journal.backupFolderUndone = true;
             return true;
         }},
        {RecordKind::Replaced,
         "replaced",
         {Path, Path, MaybePath, Identity},
         [](Journal& journal, RecordValues& v) {
             // Has to stand before the push, which moves texts[1] away and changes the size used
             // as the index.
             journal.lastReplacedAt[v.texts[1]] = journal.replaced.size();
             journal.replaced.push_back({std::move(v.texts[0]), std::move(v.texts[1]),
                                         std::move(v.texts[2]), v.identities[0]});
             journal.replacedUndone.push_back(false);
             return true;
         }},
        {RecordKind::ReplacedUndone,
         "undo-replaced",
         {Text},
         [](Journal& journal, RecordValues& v) {
             // The field is plain Text, not Path; the lookup is the real check, since it must
             // equal the second path of an earlier replaced record.
             const auto last = journal.lastReplacedAt.find(v.texts[0]);
             if (last == journal.lastReplacedAt.end()) {
                 return false;
             }
             journal.replacedUndone[last->second] = true;
             return true;
         }},
        {RecordKind::End,
         "end",
         {Text},
         [](Journal& journal, RecordValues& v) {
             // Any other word also ends the run, just not as stopped.
             journal.stopped = v.texts[0] == "stopped";
             return MarkEnded(journal, v);
         }},
        {RecordKind::Recovered, "recovered", {}, MarkEnded},
        {RecordKind::UndoEnd, "undo-end", {}, MarkEnded},
        {RecordKind::Undone,
         "undo",
         {Number},
         [](Journal& journal, RecordValues& v) {
             const auto last = journal.lastDoneOf.find(v.numbers[0]);
             if (last == journal.lastDoneOf.end()) {
                 return false;
             }
             // The entry in done stays where it is, so the indexes held in lastDoneOf remain
             // right.
             journal.undone[last->second] = true;
             return true;
         }},
        {RecordKind::ListUndone,
         "undo-list",
         {},
         [](Journal& journal, RecordValues& /*values*/) {
             journal.listUndone = true;
             return true;
         }},
        {RecordKind::FolderUndone,
         "undo-folder",
         {},
         [](Journal& journal, RecordValues& /*values*/) {
             journal.folderUndone = true;
             return true;
         }},
        {RecordKind::UseFolder,
         "dir",
         {Path},
         [](Journal& journal, RecordValues& v) {
             // A folder that is only used is listed here alone; one that the run makes goes into
             // madeFolders as well.
             journal.dateFolders.push_back(std::move(v.texts[0]));
             return true;
         }},
        {RecordKind::MakeFolder,
         "mkdir",
         {Path},
         [](Journal& journal, RecordValues& v) {
             // Copied here and moved two lines below, because both lists need the path; the other
             // way round this one would get a moved-from string.
             journal.dateFolders.push_back(v.texts[0]);
             MadeFolder& made = journal.madeFolders.emplace_back();
             made.path = std::move(v.texts[0]);
             return true;
         }},
        {RecordKind::FolderMade,
         "mkdir-made",
         {Path, Number, Number},
         [](Journal& journal, RecordValues& v) {
             // The folder must have been announced by a mkdir record before; its identity is added
             // only now, so known stays unset if the journal breaks off between the two.
             MadeFolder* folder = journal.MadeFolderAt(v.texts[0]);
             if (folder == nullptr) {
                 return false;
             }
             folder->known = true;
             folder->identity = {.device = v.numbers[0], .inode = v.numbers[1]};
             return true;
         }},
        {RecordKind::MadeUndone,
         "undo-mkdir",
         {Path},
         [](Journal& journal, RecordValues& v) {
             MadeFolder* folder = journal.MadeFolderAt(v.texts[0]);
             if (folder == nullptr) {
                 return false;
             }
             folder->undone = true;
             return true;
         }},
    };
    return descriptions;
}

// The description that matches, or null.
template <typename Matches>
const Description* FindDescription(const Matches& matches) {
    for (const Description& description : Descriptions()) {
        if (matches(description)) {
            return &description;
        }
    }
    return nullptr;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field: "12x" stops early and is refused, as are an empty
    // field and a value too large for its type. A minus sign passes only for a signed type.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

void AppendField(std::string& line, std::string_view field) {
    line += '\t';
    AppendEscaped(line, field, kJournalFieldRule);
}

// Reads the fields after the record's name as the description says.
bool ParseFields(const Description& description, const std::vector<std::string_view>& raw,
                 RecordValues& values) {
    // raw[0] is the record's name, so fields start at 1. For "made", 8, 42 next goes from 1 to 2
    // to 3, which equals raw.size().
    std::size_t next = 1;
    const auto take = [&](std::size_t count) {
        const bool there = next + count <= raw.size();
        next += count;
        return there;
    };
    for (const Shape shape : description.fields) {
        switch (shape) {
            case Shape::Number:
                // take must come first: it checks that the field is there and moves next past it,
                // so the field just taken is raw[next - 1].
                if (!take(1) || !ParseNumber(raw[next - 1], values.numbers.emplace_back())) {
                    return false;
                }
                break;
            case Shape::Time:
                if (!take(1) || !ParseNumber(raw[next - 1], values.times.emplace_back())) {
                    return false;
                }
                break;
            case Shape::Identity: {
                FileIdentity& id = values.identities.emplace_back();
                // Four fields are taken at once, so they lie at next - 4 to next - 1, in the order
                // EncodeRecord writes them.
                if (!take(4) || !ParseNumber(raw[next - 4], id.device) ||
                    !ParseNumber(raw[next - 3], id.inode) || !ParseNumber(raw[next - 2], id.size) ||
                    !ParseNumber(raw[next - 1], id.mtimeNs)) {
                    return false;
                }
                break;
            }
            // The four text shapes share this branch. The field is unescaped first and its shape
            // tested on the result, as the escaped form is not the path itself.
            default: {
                std::string& text = values.texts.emplace_back();
                if (!take(1) || !Unescape(raw[next - 1], kJournalFieldRule, text)) {
                    return false;
                }
                const bool fits = shape == Shape::Text ||
                                  (shape == Shape::Mode && (text == "copy" || text == "move")) ||
                                  (shape == Shape::Path && IsAbsolute(text)) ||
                                  (shape == Shape::MaybePath && (text.empty() || IsAbsolute(text)));
                if (!fits) {
                    return false;
                }
            }
        }
    }
    // Fields left over make the record invalid too, so a line with more fields than its row
    // describes is refused, not cut short.
    return next == raw.size();
}

}  // namespace

// The caller fills the lists in the order of the row's fields. Too few values make at() throw,
// surplus ones are ignored, and shapes are not tested here: a wrong mode would be written and
// refused only on reading. A new kind needs its row in the table before it can be encoded. The
// line has no line end.
std::string EncodeRecord(RecordKind kind, const RecordValues& values) {
    const Description* description =
        FindDescription([kind](const Description& d) { return d.kind == kind; });
    std::string line(description->name);
    // One position per list, since fields of different types are mixed. For held these reach 2
    // texts and 2 identities, which gives 2 + 8 = 10 fields after the name.
    std::size_t text = 0;
    std::size_t number = 0;
    std::size_t time = 0;
    std::size_t identity = 0;
    for (const Shape shape : description->fields) {
        switch (shape) {
            case Shape::Number:
                AppendField(line, std::to_string(values.numbers.at(number++)));
                break;
            case Shape::Time:
                AppendField(line, std::to_string(values.times.at(time++)));
                break;
            case Shape::Identity: {
                const FileIdentity& id = values.identities.at(identity++);
                for (const std::string& part :
                     {std::to_string(id.device), std::to_string(id.inode), std::to_string(id.size),
                      std::to_string(id.mtimeNs)}) {
                    AppendField(line, part);
                }
                break;
            }
            default:
                AppendField(line, values.texts.at(text++));
        }
    }
    return line;
}

bool ApplyRecord(Journal& journal, const std::vector<std::string_view>& fields) {
    const Description* description =
        fields.empty() ? nullptr
                       : FindDescription([&](const Description& d) { return d.name == fields[0]; });
    // Refuses an empty line, an unknown name and anything that comes before a valid run record.
    if (description == nullptr || (description->kind != RecordKind::Run && !journal.headerOk)) {
        return false;
    }
    RecordValues values;
    // The order matters: a line that fails to parse leaves the journal as it was, because values
    // are collected apart and apply runs only on a complete set.
    return ParseFields(*description, fields, values) && description->apply(journal, values);
}

}  // namespace tessaly
