#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace tessaly {

// Two sentences in a row: Japanese writes them without a space between.
[[nodiscard]] std::string Sentences(const std::string& first, const std::string& second);

// One sentence for each count above 0 (each marked with TESSALY_COUNT_TEXT),
// translated in context in the plural form for its count with the count put in
// for %1, in a row; empty when every count is 0.
[[nodiscard]] std::string CountedSentences(
    const char* context, std::initializer_list<std::pair<std::int32_t, const char*>> sentences);

}  // namespace tessaly
