/*
 * Passes texts and numbers through two process-wide hooks, falling back to the text as given and
 * to plain digits while none is set. Both forms of Translate meet in Translated, the plain one
 * with a count of -1. FillText uses no hook; it puts values into a pattern that is already
 * translated.
 */
#include "texts.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

namespace tessaly {
namespace {

// Relaxed order publishes the pointer alone: data a hook relies on must be made visible to other
// threads by other means.
std::atomic<TranslateFunction> g_translate{nullptr};
std::atomic<NumberFunction> g_number{nullptr};

std::string Translated(const char* context, const char* text, int count) {
    // Loaded once, so the pointer tested is the pointer called even if another thread resets it.
    if (const TranslateFunction translate = g_translate.load(std::memory_order_relaxed)) {
        std::string translated = translate(context, text, count);
        if (!translated.empty()) {
            return translated;
        }
    }
    return text;
}

}  // namespace

void SetTranslateFunction(TranslateFunction translate) {
    g_translate.store(translate, std::memory_order_relaxed);
}

void SetNumberFunction(NumberFunction write) {
    g_number.store(write, std::memory_order_relaxed);
}

std::string Translate(const char* context, const char* text) {
    return Translated(context, text, -1);
}

std::string Translate(const char* context, const char* text, const char* /*disambiguation*/,
                      std::int64_t count) {
    // Plural rules look at the count's last digits, so a count beyond int
    // keeps them where it can; none is negative.
    const std::int64_t form =
        count <= std::numeric_limits<int>::max() ? count : 1'000'000'000 + count % 1'000'000'000;
    // 2,147,483,648 becomes 1,147,483,648, which fits an int and ends in the same nine digits. A
    // negative count becomes 0, so it is not mistaken for the -1 of a text without a count.
    return Translated(context, text, static_cast<int>(std::max<std::int64_t>(form, 0)));
}

std::string NumberText(std::int64_t number) {
    if (const NumberFunction write = g_number.load(std::memory_order_relaxed)) {
        return write(number);
    }
    return std::to_string(number);
}

std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> args(values);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A number without a value stays visible: "%1/%3" with two values keeps its "%3". One
            // digit is read, so "%10" is the first value followed by "0".
            if (index < args.size()) {
                text.append(args[index]);
                ++i;
                continue;
            }
        }
        text.push_back(pattern[i]);
    }
    return text;
}

}  // namespace tessaly
