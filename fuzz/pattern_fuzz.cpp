// The pattern matcher on any pattern and name (the input split at its first
// NUL byte), in both character sets: its fast paths give what a plain
// matcher over whole characters gives.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "pattern_match.h"

namespace {

using tessaly::CodePage;

// The text cut into characters of the character set, from its start.
std::vector<std::string_view> Characters(std::string_view text, CodePage codePage) {
    std::vector<std::string_view> characters;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = tessaly::CharLength(text, pos, codePage);
        characters.push_back(text.substr(pos, length));
        pos += length;
    }
    return characters;
}

bool SameCharacter(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && (a.size() == 1 ? lower(a[0]) == lower(b[0]) : a == b);
}

// Every way of matching tried, one table row per pattern character.
bool Reference(std::string_view pattern, std::string_view name, CodePage codePage) {
    if (pattern.empty() || pattern.find('/') != std::string_view::npos) {
        return false;
    }
    const std::vector<std::string_view> p = Characters(pattern, codePage);
    const std::vector<std::string_view> n = Characters(name, codePage);
    // matched[j]: the pattern so far matches the first j characters of the name.
    std::vector<bool> matched(n.size() + 1, false);
    matched[0] = true;
    for (const std::string_view c : p) {
        std::vector<bool> next(n.size() + 1, false);
        for (std::size_t j = 0; j <= n.size(); ++j) {
            if (c == "*") {
                next[j] = matched[j] || (j > 0 && next[j - 1]);
            } else if (j > 0 && matched[j - 1]) {
                next[j] = c == "?" || SameCharacter(c, n[j - 1]);
            }
        }
        matched.swap(next);
    }
    return matched[n.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string_view pattern = input.substr(0, cut);
    const std::string_view name = cut == std::string_view::npos ? input : input.substr(cut + 1);
    for (const CodePage codePage : {CodePage::Utf8, CodePage::ShiftJis}) {
        const bool matches = tessaly::MatchPattern(pattern, name, codePage);
        if (pattern.size() + name.size() <= 1024 && matches != Reference(pattern, name, codePage)) {
            std::abort();
        }
    }
    return 0;
}
