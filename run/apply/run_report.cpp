/*
 * Formats the capped lists of a report: AppendFailureLines turns failures into lines, and
 * AppendListedLines adds them to the text with the count of the rest.
 */
#include "run_report.h"

#include "text_routines.h"
#include "texts.h"
#include "transfer.h"

namespace tessaly {

void AppendListedLines(std::string& text, const std::vector<std::string>& lines,
                       std::size_t total) {
    for (std::size_t k = 0; k < lines.size() && k < kListedFailures; ++k) {
        text.append("\n").append(lines[k]);
    }
    // The rest is counted from total, not from lines, which callers may have cut already: 13
    // failures give ten lines and a count of 3.
    if (total > kListedFailures) {
        text.append("\n").append(
            FillText(Translate("Report", "ほか%1個", nullptr, total - kListedFailures),
                     {NumberText(static_cast<std::int64_t>(total - kListedFailures))}));
    }
}

void AppendFailureLines(std::string& text, const std::vector<TransferFailure>& failures,
                        const MessageSink* shownBy) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < failures.size() && k < kListedFailures; ++k) {
        const TransferFailure& failure = failures[k];
        lines.push_back((shownBy != nullptr ? shownBy->PathText(failure.source) : failure.source) +
                        ": " + failure.reason);
    }
    AppendListedLines(text, lines, failures.size());
}

}  // namespace tessaly
