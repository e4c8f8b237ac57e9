#include "pattern_match.h"

#include <cstring>

namespace tessaly {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c;
}

// Compares the pattern character at p (of length plen) with the name
// character at n (of length nlen).
bool SameChar(const char* p, std::size_t plen, const char* n, std::size_t nlen) {
    if (plen != nlen) {
        return false;
    }
    if (plen == 1) {
        return LowerAscii(*p) == LowerAscii(*n);
    }
    return std::memcmp(p, n, plen) == 0;
}

// CharLength with the common case, a plain ASCII byte, kept inline.
std::size_t LengthAt(std::string_view text, std::size_t pos, CodePage codePage) {
    return static_cast<unsigned char>(text[pos]) < 0x80 ? 1 : CharLength(text, pos, codePage);
}

// The name ends in tail, ASCII letters compared without regard to case.
bool EndsWithFolded(std::string_view name, std::string_view tail) {
    if (name.size() < tail.size()) {
        return false;
    }
    const char* end = name.data() + (name.size() - tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (LowerAscii(end[i]) != LowerAscii(tail[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

PatternMatcher::PatternMatcher(std::string_view pattern, CodePage codePage)
    : m_pattern(pattern), m_codePage(codePage) {
    m_matchesNothing = pattern.empty() || pattern.find(kSeparator) != std::string_view::npos;
    // "*" and plain characters after it, as every fixed filter is: in UTF-8 a
    // plain ASCII byte always begins a character of its own, so the name's
    // tail can be compared directly.
    m_tailOnly = codePage == CodePage::Utf8 && pattern.size() > 1 && pattern[0] == '*' &&
                 static_cast<unsigned char>(pattern[1]) < 0x80 &&
                 pattern.find_first_of("*?", 1) == std::string_view::npos;
}

bool PatternMatcher::Matches(std::string_view name) const {
    if (m_matchesNothing) {
        return false;
    }
    return m_tailOnly ? EndsWithFolded(name, m_pattern.substr(1)) : MatchesGeneral(name);
}

bool PatternMatcher::MatchesGeneral(std::string_view name) const {
    const std::string_view pattern = m_pattern;
    const CodePage codePage = m_codePage;
    // Greedy matching with one back-track point: the last '*' seen and the
    // name position it has absorbed up to. Linear in practice, never recursive.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            while (p < pattern.size() && pattern[p] == '*') {
                ++p;
            }
            if (p == pattern.size()) {
                return true;  // a final star takes whatever is left
            }
            starP = p;
            starN = n;
            continue;
        }
        const std::size_t nlen = LengthAt(name, n, codePage);
        if (p < pattern.size()) {
            const std::size_t plen = LengthAt(pattern, p, codePage);
            if ((plen == 1 && pattern[p] == '?') ||
                SameChar(pattern.data() + p, plen, name.data() + n, nlen)) {
                p += plen;
                n += nlen;
                continue;
            }
        }
        if (starP == std::string_view::npos) {
            return false;
        }
        // Let the last '*' absorb one more character and try again from there.
        starN += LengthAt(name, starN, codePage);
        n = starN;
        p = starP;
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

bool MatchPattern(std::string_view pattern, std::string_view name, CodePage codePage) {
    return PatternMatcher(pattern, codePage).Matches(name);
}

}  // namespace tessaly
