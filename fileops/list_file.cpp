/*
 * Writes the list of a run so that a reader finds either the older list or the complete new one.
 * WriteTransferList has WriteLines fill a temporary file in the same folder and then renames it
 * over the list. WriteAll and WriteLines return 0 or an errno, which WriteTransferList turns into
 * one message and the result 1.
 */
#include "list_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "file_copy.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

constexpr std::string_view kOpenError = "file.txt open err !";
constexpr std::string_view kListIsTransferred =
    "この実行で転送したファイルに file.txt があるため、一覧を書き込みませんでした";
constexpr std::size_t kFlushSize = 1 << 16;

int WriteAll(int fd, std::string_view bytes) {
    // A short write only shortens the view, and the loop goes on with the rest; an empty view
    // writes nothing and succeeds.
    while (!bytes.empty()) {
        const ssize_t put = write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

void AppendLine(std::string& out, std::int32_t number, const FileEntry& entry,
                const std::string& destFolder) {
    out += std::to_string(number);
    for (const std::string_view field :
         {std::string_view(entry.folder), std::string_view(entry.name),
          std::string_view(destFolder), std::string_view(entry.destName),
          std::string_view(entry.modified)}) {
        out += '\t';
        out += field;
    }
    out += "\r\n";
}

// The lines into a new temporary file in dir; 0 or the errno of the failure.
int WriteLines(const FileCatalog& catalog, std::int32_t count, int dir,
               const std::string& destFolder, std::string& tempName) {
    // The list keeps this file's permissions after the rename, so it asks for 0666 less the umask:
    // 022 gives 0644.
    UniqueFd out(CreateTemporaryFile(dir, tempName, 0666));
    if (!out.Valid()) {
        return errno;
    }
    std::string buffer;
    // The size is tested after a line is added, so the buffer can pass the flush size by part of a
    // line; the extra room usually spares it from growing.
    buffer.reserve(kFlushSize + 4096);
    int error = 0;
    for (std::int32_t i = 0; i < count && error == 0; ++i) {
        AppendLine(buffer, i + 1, catalog.At(i), destFolder);
        if (buffer.size() >= kFlushSize) {
            error = WriteAll(out.Get(), buffer);
            buffer.clear();
        }
    }
    // Writes the lines left since the last flush, or nothing when there are none.
    if (error == 0) {
        error = WriteAll(out.Get(), buffer);
    }
    // The file is closed before it can be renamed, and a write error reported only at closing
    // still keeps the older list in place.
    if (const int closeError = out.Close(); error == 0) {
        error = closeError;
    }
    return error;
}

// Returns 1 in every case, so that callers can show the reason and fail in one statement.
int Refuse(MessageSink& messages, std::string_view reason) {
    messages.Show(MessageIcon::Error, std::string(kOpenError) + "\n" + std::string(reason));
    return 1;
}

}  // namespace

int WriteTransferList(const FileCatalog& catalog, const std::string& folder, std::int32_t count,
                      MessageSink& messages) {
    // Checked before the folder is opened, so this refusal creates nothing.
    for (std::int32_t i = 0; i < count; ++i) {
        if (catalog.At(i).destName == kListFileName) {
            return Refuse(messages, kListIsTransferred);
        }
    }
    const UniqueFd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) {
        return Refuse(messages, std::strerror(errno));
    }
    std::string tempName;
    int error = WriteLines(catalog, count, dir.Get(), folder, tempName);
    // Both names are in one folder, so the rename replaces an older list in a single step.
    if (error == 0 && renameat(dir.Get(), tempName.c_str(), dir.Get(), kListFileName) != 0) {
        error = errno;
    }
    if (error != 0) {
        // The name is empty when no temporary file could be created; otherwise a partly written or
        // unrenamed one is removed here.
        if (!tempName.empty()) {
            unlinkat(dir.Get(), tempName.c_str(), 0);
        }
        return Refuse(messages, std::strerror(error));
    }
    return 0;
}

}  // namespace tessaly
