/*
 * Turns the finished rows of a plan into a text list that appears under its final name in one
 * step. WriteListFile first asks ListNameTakenByRun, then WriteLines fills a temporary file in the
 * same folder, and the caller hears its status before a rename puts it in place. Errors travel up
 * as errno values and become message text only at the end. Row outcomes are read from the plan, so
 * the run must have set them before.
 */
#include "list_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "destination.h"
#include "error_text.h"
#include "file_copy.h"
#include "run_plan.h"
#include "texts.h"
#include "unique_fd.h"
#include "write_all.h"

namespace tessaly {
namespace {

constexpr std::string_view kOpenError = "file.txt open err !";
constexpr std::size_t kFlushSize = 1 << 16;

void AppendLine(std::string& out, std::int32_t number, const FileEntry& entry,
                const std::string& destFolder) {
    out += std::to_string(number);
    const std::string modified = entry.modified;
    for (const std::string_view field :
         {std::string_view(entry.folder), std::string_view(entry.name),
          std::string_view(destFolder), std::string_view(entry.destName),
          std::string_view(modified)}) {
        out += '\t';
        out += field;
    }
    out += "\r\n";
}

// Whether row i is in the list: the run put it under its planned name.
bool Listed(const RunPlan& plan, std::int32_t i) {
    return plan.Row(i).outcome == Outcome::Done;
}

// The lines into a new temporary file in dir; 0 or the errno of the failure.
int WriteLines(const FileCatalog& catalog, const RunPlan& plan, int dir,
               const std::string& destFolder, std::string& tempName) {
    UniqueFd out(CreateTemporaryFile(dir, tempName, 0666));
    if (!out.Valid()) {
        return errno;
    }
    std::string buffer;
    // The extra room lets the line that crosses the flush size fit without a reallocation, as long
    // as it is no longer than 4096 bytes.
    buffer.reserve(kFlushSize + 4096);
    int error = 0;
    // Counts written lines, not rows: if rows 0 and 2 are Done and row 1 is not, they get numbers
    // 1 and 2.
    std::int32_t line = 0;
    for (std::int32_t i = 0; i < plan.Count() && error == 0; ++i) {
        if (!Listed(plan, i)) {
            continue;
        }
        // With folders by date, each row names its own folder.
        AppendLine(buffer, ++line, catalog.At(i), RowFolder(catalog, i, destFolder));
        if (buffer.size() >= kFlushSize) {
            error = WriteAll(out.Get(), buffer);
            buffer.clear();
        }
    }
    if (error == 0) {
        error = WriteAll(out.Get(), buffer);
    }
    // Closing happens even after a failed write, but its error counts only when nothing failed
    // earlier, so the first cause is returned.
    if (const int closeError = out.Close(); error == 0) {
        error = closeError;
    }
    return error;
}

std::string Refusal(std::string_view reason) {
    return std::string(kOpenError) + "\n" + std::string(reason);
}

}  // namespace

std::string ListFileRefusal(int error) {
    return Refusal(ErrorText(error));
}

bool ListNameTakenByRun(const FileCatalog& catalog, const RunPlan& plan) {
    const std::string listKey = NameKey(kListFileName, plan.foldsCase);
    for (std::int32_t i = 0; i < plan.Count(); ++i) {
        // A row with a folder by date lands elsewhere and cannot clash with the list.
        if (Listed(plan, i) && catalog.DateFolderOf(i).empty() &&
            NameKey(catalog.At(i).destName, plan.foldsCase) == listKey) {
            return true;
        }
    }
    return false;
}

std::string WriteListFile(const FileCatalog& catalog, const RunPlan& plan, int dir,
                          const std::string& folder,
                          const std::function<void(const struct stat&)>& announce) {
    if (ListNameTakenByRun(catalog, plan)) {
        return Refusal(Translate(
            "ListFile",
            "この実行で転送したファイルに file.txt があるため、一覧を書き込みませんでした"));
    }
    std::string tempName;
    int error = WriteLines(catalog, plan, dir, folder, tempName);
    struct stat written {};
    if (error == 0 && fstatat(dir, tempName.c_str(), &written, AT_SYMLINK_NOFOLLOW) != 0) {
        error = errno;
    }
    // The default announce is empty, and calling it would throw.
    if (error == 0 && announce) {
        announce(written);
    }
    // Within one folder the rename replaces an older list in one step, so a reader finds either
    // the old list or the new one.
    if (error == 0 && renameat(dir, tempName.c_str(), dir, kListFileName) != 0) {
        error = errno;
    }
    if (error != 0) {
        if (!tempName.empty()) {
            unlinkat(dir, tempName.c_str(), 0);
        }
        return Refusal(ErrorText(error));
    }
    return {};
}

}  // namespace tessaly
