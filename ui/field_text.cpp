/*
 * Carries file-system bytes into edit fields and back without loss. SetFieldBytes stores the raw
 * bytes as a property of the field beside the readable text, and FieldBytes returns them as long
 * as the field's text still matches what they display as. Otherwise the text itself is encoded as
 * a path.
 */
#include "field_text.h"

#include <iconv.h>

#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QVariant>

#include <optional>

#include "escape.h"

namespace tessaly {
namespace {

constexpr char kBytesProperty[] = "tessalyBytes";

// The bytes decoded from code page 932 into UTF-8, or nothing when they are
// not valid text of it.
std::optional<std::string> FromShiftJis(std::string_view bytes) {
    const iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    // Each byte of code page 932 gives at most three bytes of UTF-8.
    std::string out(bytes.size() * 3, '\0');
    // The iconv interface takes a non-const input pointer, though it only advances it and leaves
    // the bytes unchanged.
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* next = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &next, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) {
        return std::nullopt;
    }
    // Cuts off the unused tail of the worst-case buffer: the two bytes 82 A0 reserve 6, decode to
    // 3 bytes of UTF-8 and leave outLeft at 3.
    out.resize(out.size() - outLeft);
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
    return Escaped(bytes, kDisplayBytesRule);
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
    // A null array means the property was never set, which differs from a field filled with an
    // empty string. Comparing the displayed forms detects edits without a change signal; a user
    // who restores the same text gets the original bytes again.
    if (!raw.isNull() &&
        DisplayText(std::string_view(raw.constData(), static_cast<std::size_t>(raw.size()))) ==
            field->text()) {
        return raw.toStdString();
    }
    return PathBytes(field->text());
}

}  // namespace tessaly
