#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly {

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing beyond U+10FFFF).
[[nodiscard]] bool IsValidUtf8(std::string_view bytes);

// A name as a plain output line shows it: its bytes, except that control
// characters (which would break the line) are written as \xNN.
[[nodiscard]] std::string PlainName(std::string_view bytes);

// The bytes of a name that is not UTF-8, made into UTF-8 text that gives
// them back: a backslash becomes two, every byte outside a well-formed
// sequence becomes \x and two small hexadecimal digits.
[[nodiscard]] std::string EscapeBytes(std::string_view bytes);

// One JSON object on one line. Names are file system bytes: when any text
// of the object is not UTF-8, every text of it is written through
// EscapeBytes and the object says "escaped": true; otherwise each text is
// the exact name and "escaped" is false.
class JsonLine {
public:
    JsonLine& Text(std::string_view key, std::string_view value);
    JsonLine& Number(std::string_view key, std::int64_t value);
    JsonLine& Flag(std::string_view key, bool value);

    // The object, ending in a newline.
    [[nodiscard]] std::string Line() const;

private:
    struct Field {
        std::string key;
        std::string value;
        enum class Kind { Text, Raw } kind;
    };
    std::vector<Field> m_fields;
};

// One row of a plan or of a finished run.
struct OutputRow {
    std::string source;  // the source path
    std::string dest;    // the name in the destination folder
    std::string_view status;
    std::string reason;  // empty when there is nothing to say
};

// "status<TAB>source -> dest", then "<TAB>reason" when there is one, and a newline.
[[nodiscard]] std::string PlainLine(const OutputRow& row);
[[nodiscard]] std::string JsonRowLine(const OutputRow& row);

}  // namespace tessaly
