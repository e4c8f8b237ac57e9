// The journal reader on any bytes: whatever a journal file holds (cut,
// damaged, or made by someone else), reading it never crashes, and what it
// gives back keeps the reader's promises.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "escape.h"
#include "run_journal.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool Absolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tessaly::Journal journal = tessaly::ParseJournal(text, "/fuzz/run.journal");
    Require(journal.undone.size() == journal.done.size());
    Require(journal.LeftToUndo() >= 0);
    if (!journal.headerOk) {
        Require(journal.done.empty() && journal.holds.empty() && !journal.listPath);
    } else {
        Require(Absolute(journal.header.sourceFolder) && Absolute(journal.header.destFolder));
    }
    // Every path that undo or recovery would act on is absolute, and the
    // check of the run's folders never lets ".." through.
    for (const tessaly::JournalHold& hold : journal.holds) {
        Require(Absolute(hold.source) && Absolute(hold.temporary) && Absolute(hold.planned));
        for (const std::string* path : {&hold.source, &hold.temporary}) {
            if (journal.Inside(*path)) {
                Require(path->find("/../") == std::string::npos && !path->ends_with("/.."));
            }
        }
    }
    for (const tessaly::DoneRecord& record : journal.done) {
        Require(Absolute(record.source) && Absolute(record.dest));
    }
    if (journal.listPath) {
        Require(Absolute(*journal.listPath));
    }
    // A field gives back any bytes it was written from.
    std::string back;
    Require(tessaly::Unescape(tessaly::Escaped(text, tessaly::kJournalFieldRule),
                              tessaly::kJournalFieldRule, back) &&
            back == text);
    return 0;
}
