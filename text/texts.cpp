#include "texts.h"

#include <atomic>
#include <vector>

namespace tessaly {
namespace {

std::atomic<TranslateFunction> g_translate{nullptr};

}  // namespace

void SetTranslateFunction(TranslateFunction translate) {
    g_translate.store(translate, std::memory_order_relaxed);
}

std::string Translate(const char* context, const char* text) {
    if (const TranslateFunction translate = g_translate.load(std::memory_order_relaxed)) {
        std::string translated = translate(context, text);
        if (!translated.empty()) {
            return translated;
        }
    }
    return text;
}

std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> args(values);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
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
