/*
 * Counts and words what a scan could not read, from the problems kept in the catalog.
 */
#include "scan_report.h"

#include <vector>

#include "error_text.h"
#include "run_report.h"
#include "texts.h"

namespace tessaly {

std::int32_t ScanProblemCount(const FileCatalog& catalog) {
    return static_cast<std::int32_t>(catalog.problems.size());
}

std::string DescribeScanProblems(const FileCatalog& catalog, const MessageSink* shownBy) {
    if (catalog.problems.empty()) {
        return {};
    }
    std::string text = FillText(
        Translate("ScanReport",
                  "読み取れないフォルダまたはファイルが%1個あります。その中のファイルは対象に"
                  "なっていません。",
                  nullptr, catalog.problems.size()),
        {NumberText(static_cast<std::int64_t>(catalog.problems.size()))});
    std::vector<std::string> lines;
    // Stops at kListedFailures lines; the full count still goes to the heading and to
    // AppendListedLines, so the reader learns how many are not listed.
    for (std::size_t k = 0; k < catalog.problems.size() && k < kListedFailures; ++k) {
        const ScanProblem& problem = catalog.problems[k];
        lines.push_back((shownBy != nullptr ? shownBy->PathText(problem.path) : problem.path) +
                        ": " + ErrorText(problem.error));
    }
    AppendListedLines(text, lines, catalog.problems.size());
    return text;
}

}  // namespace tessaly
