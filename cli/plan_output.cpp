/*
 * Turns a row of a plan or a result into one line of output, for a person or for a program.
 * JsonLine gathers fields in the order they are added and renders them only in Line(), because
 * whether text gets escaped is decided for the line as a whole. JsonRowLine is built on it, while
 * PlainLine joins its columns itself and passes paths and reasons through TerminalText.
 */
#include "plan_output.h"

#include <array>

#include "escape.h"

namespace tessaly {
namespace {

constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                       '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

// The JSON string literal of UTF-8 text.
void AppendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xE5 would be negative, pass for a control
        // character below and index kHex out of range.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    out.append("\\u00");
                    out.push_back(kHex[byte >> 4]);
                    out.push_back(kHex[byte & 0x0F]);
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

}  // namespace

JsonLine& JsonLine::Text(std::string_view key, std::string_view value) {
    // Kept unescaped, since a later field can still change how this one is written.
    m_fields.push_back({std::string(key), std::string(value), Field::Kind::Text});
    return *this;
}

JsonLine& JsonLine::Number(std::string_view key, std::int64_t value) {
    m_fields.push_back({std::string(key), std::to_string(value), Field::Kind::Raw});
    return *this;
}

JsonLine& JsonLine::Flag(std::string_view key, bool value) {
    m_fields.push_back({std::string(key), value ? "true" : "false", Field::Kind::Raw});
    return *this;
}

std::string JsonLine::Line() const {
    bool escaped = false;
    for (const Field& field : m_fields) {
        // One value that is not UTF-8 switches the whole line: with a bad source and a good dest,
        // both go through Escaped, and a reader needs one rule per line.
        escaped = escaped || (field.kind == Field::Kind::Text && !IsValidUtf8(field.value));
    }
    std::string out = "{";
    for (const Field& field : m_fields) {
        AppendJsonString(out, field.key);
        out.push_back(':');
        if (field.kind == Field::Kind::Raw) {
            out.append(field.value);
        } else {
            AppendJsonString(out, escaped ? Escaped(field.value, kJsonBytesRule) : field.value);
        }
        out.push_back(',');
    }
    // Always the last field, so the comma after each field above is right, and a line without
    // fields is still valid JSON.
    out.append("\"escaped\":").append(escaped ? "true" : "false").append("}\n");
    return out;
}

std::string PlainLine(const OutputRow& row) {
    std::string line(row.status);
    line.append("\t")
        .append(TerminalText(row.source))
        .append(" -> ")
        .append(TerminalText(row.dest));
    // The time columns come before the reason. An unknown camera is written as "-", which keeps
    // the column in place.
    if (row.time != nullptr) {
        line.append("\t")
            .append(TerminalText(row.time->time))
            .append("\t")
            .append(TerminalText(row.time->from))
            .append("\t")
            .append(row.time->camera.empty() ? std::string("-") : TerminalText(row.time->camera));
        if (!row.time->serial.empty()) {
            line.append(" #").append(TerminalText(row.time->serial));
        }
    }
    if (!row.reason.empty()) {
        line.append("\t").append(TerminalText(row.reason));
    }
    return line + "\n";
}

std::string JsonRowLine(const OutputRow& row) {
    JsonLine line;
    // These four are written even when empty; the time fields appear only if the row has a time,
    // and an empty camera stays "" here.
    line.Text("source", row.source)
        .Text("dest", row.dest)
        .Text("status", row.status)
        .Text("reason", row.reason);
    if (row.time != nullptr) {
        line.Text("taken", row.time->time)
            .Text("taken_from", row.time->from)
            .Text("camera", row.time->camera)
            .Text("camera_serial", row.time->serial);
    }
    return line.Line();
}

}  // namespace tessaly
