#include "field_text.h"

#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QVariant>

namespace tessaly {
namespace {

constexpr char kBytesProperty[] = "tessalyBytes";

}  // namespace

void SetFieldBytes(QLineEdit* field, std::string_view bytes) {
    const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
    field->setProperty(kBytesProperty, raw);
    field->setText(QFile::decodeName(raw));
}

std::string FieldBytes(const QLineEdit* field) {
    const QByteArray raw = field->property(kBytesProperty).toByteArray();
    if (!raw.isNull() && QFile::decodeName(raw) == field->text()) {
        return raw.toStdString();
    }
    return QFile::encodeName(field->text()).toStdString();
}

}  // namespace tessaly
