// `tessaly undo`: what the journal of a run says can be undone, and with
// --apply the undo, by the same engine as the dialog's.

#include <cstdint>
#include <optional>
#include <string>

#include "cli_commands.h"
#include "escape.h"
#include "interrupt_flag.h"
#include "plan_output.h"
#include "run_undo.h"
#include "texts.h"

namespace tessaly {
namespace {

std::string RemoveLine(std::string_view status, const std::string& path) {
    return std::string(status) + "\t" + TerminalText(path) + "\n";
}

// One line per step the undo would take: the
// files, then the list file, then the subfolder the run made.
void WriteUndoPlan(const Journal& journal) {
    for (std::size_t i = 0; i < journal.done.size(); ++i) {
        if (i < journal.undone.size() && journal.undone[i]) {
            continue;
        }
        const DoneRecord& record = journal.done[i];
        if (record.move) {
            WriteOut(PlainLine({record.dest, record.source, "move-back", {}}));
        } else {
            WriteOut(RemoveLine("remove", record.dest));
        }
    }
    if (journal.listPath && !journal.listUndone) {
        WriteOut(RemoveLine("remove", *journal.listPath));
    }
    if (!journal.header.createdFolder.empty() && !journal.folderUndone) {
        WriteOut(RemoveLine("remove-folder", journal.header.createdFolder));
    }
    std::fflush(stdout);
}

}  // namespace

ExitStatus UndoCommand(const UndoRequest& request) {
    TerminalMessages messages;
    std::string path = request.journal;
    if (path.empty()) {
        // A folder of journals that cannot be trusted is named, not passed over.
        if (std::string problem; ListJournals(&problem).empty() && !problem.empty()) {
            messages.Show(MessageIcon::Error, problem);
            return ExitStatus::CouldNotStart;
        }
        const std::optional<std::string> newest = NewestJournal();
        if (!newest) {
            messages.Show(MessageIcon::Error,
                          Translate("CommandLine", "元に戻せる実行がありません"));
            return ExitStatus::Refused;
        }
        path = *newest;
    }
    const Journal journal = ReadJournal(path);
    if (!journal.headerOk) {
        messages.Show(MessageIcon::Error,
                      FillText(Translate("CommandLine", "実行の記録を読み込めません: %1"),
                               {messages.PathText(path)}) +
                          (journal.problem.empty() ? "" : "\n" + journal.problem));
        return ExitStatus::CouldNotStart;
    }
    WriteErr(FillText(Translate("CommandLine", "記録: %1"), {TerminalText(path)}) + "\n");
    if (!CanUndo(journal)) {
        messages.Show(MessageIcon::Error, Translate("CommandLine", "元に戻せるものがありません"));
        return ExitStatus::Refused;
    }
    WriteUndoPlan(journal);
    if (!request.apply) {
        WriteErr(UndoQuestion(journal) + "\n");
        WriteErr(Translate("CommandLine",
                           "試行のみです。ファイルは変更していません。"
                           "元に戻すには --apply を付けてください。") +
                 "\n");
        return ExitStatus::Success;
    }
    WriteErr(FillText(Translate("CommandLine", "%1 はい（--apply）"), {UndoQuestion(journal)}) +
             "\n");

    UndoReport report;
    {
        TerminalProgress progress;
        const InterruptFlag interrupt;
        report = UndoRun(path, progress, interrupt.Flag());
    }
    const bool whole = report.failures.empty() && !report.stopped;
    messages.Show(whole ? MessageIcon::Information : MessageIcon::Warning,
                  DescribeUndo(report, &messages));
    return whole ? ExitStatus::Success : ExitStatus::SomeFailed;
}

}  // namespace tessaly
