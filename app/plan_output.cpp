/*
 * Writes result rows as text, either as a plain line with tabs or as one JSON object per line, and
 * keeps names with odd bytes from breaking that line. JsonLine collects fields in the order of the
 * calls and writes them only in Line(), because a single value that is not UTF-8 changes how all
 * text values of the line are written. SequenceLength decides what counts as UTF-8, both for that
 * check and for the escaping.
 */
#include "plan_output.h"

#include <array>

namespace tessaly {
namespace {

constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                       '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

void AppendHexByte(std::string& out, unsigned char byte) {
    out.append("\\x");
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 0x0F]);
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at pos, or 0 when there is none.
std::size_t SequenceLength(std::string_view bytes, std::size_t pos) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[pos + k]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;   // the range of the second byte, narrowed where
    unsigned char high = 0xBF;  // overlong forms, surrogates or too large values start
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is tested first, since at(1) could otherwise read past the end. E2 82 AC passes
    // with length 3; ED A0 80, a surrogate, fails here because ED allows a second byte only up to
    // 9F.
    if (pos + length > bytes.size() || at(1) < low || at(1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(at(k))) {
            return 0;
        }
    }
    return length;
}

// The JSON string literal of UTF-8 text.
void AppendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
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

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, pos);
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

// Control bytes become \xNN, so a newline or tab in a name cannot split the row: byte 0x0A is
// written \x0a. Unlike EscapeBytes, it leaves backslashes and invalid UTF-8 untouched.
std::string PlainName(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            AppendHexByte(out, byte);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string EscapeBytes(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, pos);
        if (length == 0) {
            // Only one byte is passed over, so a valid sequence right after a bad byte is still
            // found.
            AppendHexByte(out, static_cast<unsigned char>(bytes[pos]));
            ++pos;
        } else if (bytes[pos] == '\\') {
            // Doubled to tell a real backslash from the start of \xNN: the bytes 61 FF 5C give
            // a\xff\\.
            out.append("\\\\");
            ++pos;
        } else {
            out.append(bytes.substr(pos, length));
            pos += length;
        }
    }
    return out;
}

JsonLine& JsonLine::Text(std::string_view key, std::string_view value) {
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
        // One invalid value makes every Text value of the line go through EscapeBytes, so a single
        // flag tells the reader how to undo them all.
        escaped = escaped || (field.kind == Field::Kind::Text && !IsValidUtf8(field.value));
    }
    std::string out = "{";
    for (const Field& field : m_fields) {
        AppendJsonString(out, field.key);
        out.push_back(':');
        if (field.kind == Field::Kind::Raw) {
            out.append(field.value);
        } else {
            // AppendJsonString doubles the backslashes that EscapeBytes wrote, so byte FF stands
            // as \\xff in the finished line.
            AppendJsonString(out, escaped ? EscapeBytes(field.value) : field.value);
        }
        out.push_back(',');
    }
    // Comes last on every line, which is why each field before it can end in a comma; without
    // fields the line is {"escaped":false}.
    out.append("\"escaped\":").append(escaped ? "true" : "false").append("}\n");
    return out;
}

std::string PlainLine(const OutputRow& row) {
    std::string line(row.status);
    line.append("\t").append(PlainName(row.source)).append(" -> ").append(PlainName(row.dest));
    if (!row.reason.empty()) {
        line.append("\t").append(PlainName(row.reason));
    }
    return line + "\n";
}

std::string JsonRowLine(const OutputRow& row) {
    return JsonLine()
        .Text("source", row.source)
        .Text("dest", row.dest)
        .Text("status", row.status)
        .Text("reason", row.reason)
        .Line();
}

}  // namespace tessaly
