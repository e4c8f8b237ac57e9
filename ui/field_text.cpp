#include "field_text.h"

#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QVariant>

namespace tessaly {
namespace {

constexpr char kBytesProperty[] = "tessalyBytes";

}  // namespace

QString DisplayText(std::string_view bytes) {
    return QFile::decodeName(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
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
