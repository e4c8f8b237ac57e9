#pragma once

#include <string_view>

#include "text_routines.h"

namespace tessaly {

// Matches file names against a search pattern as the folder search does:
// '*' any run of characters (also none, also a leading dot), '?' exactly one
// character, ASCII letters without regard to case, everything else exactly.
// A pattern with a folder separator, and an empty one, match no name.
// The pattern is looked at once, so matching many names stays cheap.
class PatternMatcher {
public:
    PatternMatcher(std::string_view pattern, CodePage codePage);

    [[nodiscard]] bool Matches(std::string_view name) const;

private:
    [[nodiscard]] bool MatchesGeneral(std::string_view name) const;

    std::string_view m_pattern;
    CodePage m_codePage;
    bool m_matchesNothing = false;
    bool m_tailOnly = false;  // '*' then plain characters, compared with the name's end
};

// One name against one pattern.
bool MatchPattern(std::string_view pattern, std::string_view name, CodePage codePage);

}  // namespace tessaly
