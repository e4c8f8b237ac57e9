#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly {

// One JSON object on one line. Names are file system bytes: when any text
// of the object is not UTF-8, every text of it is written by kJsonBytesRule
// (a backslash becomes two, every byte outside a well-formed sequence \x and
// two small hexadecimal digits) and the object says "escaped": true;
// otherwise each text is the exact name and "escaped" is false.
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

// "status<TAB>source -> dest", then "<TAB>reason" when there is one, and a
// newline; the texts as a terminal may show them (TerminalText).
[[nodiscard]] std::string PlainLine(const OutputRow& row);
[[nodiscard]] std::string JsonRowLine(const OutputRow& row);

}  // namespace tessaly
