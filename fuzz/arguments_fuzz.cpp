// The parser of `tessaly run` and `tessaly undo` on any arguments: the
// input's first byte picks the verb, the rest are the arguments, separated
// by NUL bytes as in argv. Parsing never crashes, every argument comes back
// as the bytes it was, and a request it accepts is one the run can take.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "cli_arguments.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool undo = (data[0] & 1) != 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> bytes;
    QStringList arguments{QString::fromLatin1(undo ? "undo" : "run")};
    while (true) {
        const std::size_t nul = rest.find('\0');
        bytes.emplace_back(rest.substr(0, nul));
        arguments.append(
            QString::fromLatin1(bytes.back().data(), static_cast<qsizetype>(bytes.back().size())));
        Require(tessaly::ArgumentBytes(arguments.back()) == bytes.back());
        if (nul == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(nul + 1);
    }
    if (undo) {
        const auto parsed = tessaly::ParseUndoArguments(arguments);
        if (parsed.error.empty() && !parsed.help && !parsed.request.journal.empty()) {
            Require(std::find(bytes.begin(), bytes.end(), parsed.request.journal) != bytes.end());
        }
        return 0;
    }
    const auto parsed = tessaly::ParseRunArguments(arguments);
    if (parsed.error.empty() && !parsed.help) {
        const tessaly::RunOptions& options = parsed.request.options;
        Require(!options.pattern.List().empty());
        Require(options.digits >= 0 && options.start >= 0);
        for (const std::string* folder : {&options.sourceFolder, &options.destFolder}) {
            Require(std::find(bytes.begin(), bytes.end(), *folder) != bytes.end());
        }
    }
    return 0;
}
