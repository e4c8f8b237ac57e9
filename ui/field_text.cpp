#include "field_text.h"

#include <iconv.h>

#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QVariant>

#include <optional>

namespace tessaly {
namespace {

constexpr char kBytesProperty[] = "tessalyBytes";

// The length of the valid UTF-8 character that starts at bytes[at], or 0
// when none does (a stray or missing continuation byte, an overlong form, a
// surrogate, a value beyond U+10FFFF).
std::size_t Utf8CharLength(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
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
    if (bytes.size() - at < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Utf8CharLength(bytes, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

// The bytes decoded from code page 932 into UTF-8, or nothing when they are
// not valid text of it.
std::optional<std::string> FromShiftJis(std::string_view bytes) {
    const iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    // Each byte of code page 932 gives at most three bytes of UTF-8.
    std::string out(bytes.size() * 3, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* next = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &next, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

std::string EscapeInvalidBytes(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 4);
    for (std::size_t at = 0; at < bytes.size();) {
        if (const std::size_t length = Utf8CharLength(bytes, at); length != 0) {
            out.append(bytes.substr(at, length));
            at += length;
            continue;
        }
        const auto byte = static_cast<unsigned char>(bytes[at]);
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
        ++at;
    }
    return out;
}

}  // namespace

std::string DisplayBytes(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    if (std::optional<std::string> decoded = FromShiftJis(bytes)) {
        return std::move(*decoded);
    }
    return EscapeInvalidBytes(bytes);
}

QString DisplayText(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    const std::string shown = DisplayBytes(bytes);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

std::string PathBytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

void SetFieldBytes(QLineEdit* field, std::string_view bytes) {
    const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
    field->setProperty(kBytesProperty, raw);
    field->setText(DisplayText(bytes));
}

std::string FieldBytes(const QLineEdit* field) {
    const QByteArray raw = field->property(kBytesProperty).toByteArray();
    if (!raw.isNull() &&
        DisplayText(std::string_view(raw.constData(), static_cast<std::size_t>(raw.size()))) ==
            field->text()) {
        return raw.toStdString();
    }
    return PathBytes(field->text());
}

}  // namespace tessaly
