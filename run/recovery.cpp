/*
 * Goes through the journals for runs that stopped without an end mark while files were held under
 * temporary names. Each such file that is still there is put under a real name, then the journal
 * is marked, and the results become one message.
 */
#include "recovery.h"

#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "error_text.h"
#include "held_file.h"
#include "run_journal.h"
#include "run_report.h"
#include "text_routines.h"
#include "texts.h"

namespace tessaly {

std::string RecoverInterruptedRuns() {
    std::vector<std::string> lines;
    for (const std::string& path : ListJournals()) {
        const Journal journal = ReadJournal(path);
        // A journal in use belongs to a run still going, whose temporary names must stay until
        // that run places them itself.
        if (!journal.headerOk || journal.ended || journal.holds.empty() || JournalInUse(path)) {
            continue;
        }
        for (const HoldRecord& hold : journal.holds) {
            struct stat st {};
            if (lstat(hold.temporary.c_str(), &st) != 0) {
                continue;  // never held, or already in place
            }
            // The planned name is tried first; getting the temporary path back means the file
            // could not be renamed.
            const std::string now = PutUnderRealName(hold.temporary, {hold.planned, hold.source});
            lines.push_back(now == hold.temporary ? hold.temporary + ": " + ErrorText(errno)
                                                  : hold.temporary + " → " + now);
        }
        if (const std::unique_ptr<JournalWriter> writer = JournalWriter::Append(path)) {
            writer->Recovered();
        }
    }
    if (lines.empty()) {
        return {};
    }
    std::string text = FillText(
        Translate("RunUndo",
                  "前回の実行が途中で終わっていたため、%1個のファイルを本来の名前に戻しました。"),
        {std::to_string(lines.size())});
    AppendListedLines(text, lines, lines.size());
    return text;
}

}  // namespace tessaly
