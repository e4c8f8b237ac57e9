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

// The capture time a row of a plan was placed by.
struct RowTime {
    std::string time;    // in the clock it was shown in, with its offset
    std::string from;    // how it was read: a word for scripts, or a text for the user
    std::string camera;  // make and model, empty when unknown
    std::string serial;  // the body's serial number, empty when unknown
};

// One row of a plan or of a finished run.
struct OutputRow {
    std::string source;  // the source path
    std::string dest;    // the name in the destination folder
    std::string_view status;
    std::string reason;             // empty when there is nothing to say
    const RowTime* time = nullptr;  // told where asked for
};

// "status<TAB>source -> dest", with a time "<TAB>time<TAB>from<TAB>camera"
// (camera "-" when unknown), then "<TAB>reason" when there is one, and a
// newline; the texts as a terminal may show them (TerminalText). In JSON, a
// time adds "taken", "taken_from", "camera" and "camera_serial".
[[nodiscard]] std::string PlainLine(const OutputRow& row);
[[nodiscard]] std::string JsonRowLine(const OutputRow& row);

}  // namespace tessaly
