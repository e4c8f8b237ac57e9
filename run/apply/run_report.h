#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "message_sink.h"

namespace tessaly {

struct TransferFailure;

// A report names at most this many files; the rest are counted.
inline constexpr std::size_t kListedFailures = 10;

// Appends the first ten of lines, each on a line of its own, then how many
// of total there were beyond them.
void AppendListedLines(std::string& text, const std::vector<std::string>& lines, std::size_t total);

// Up to ten "path: reason" lines of the failures, then how many more there
// were; paths are written as shownBy writes them, when given.
void AppendFailureLines(std::string& text, const std::vector<TransferFailure>& failures,
                        const MessageSink* shownBy);

}  // namespace tessaly
