/*
 * Chooses the font of a dialog and converts template coordinates into pixels measured from it.
 * DialogFont keeps the installed faces in order of preference; DialogUnits measures the font it is
 * given once, in its constructor, and X, Y and Rect scale by the two stored sizes. A dialog that
 * changes its font therefore needs a new DialogUnits.
 */
#include "dialog_units.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace tessaly {
namespace {

constexpr const char* kSubstituteFaces[] = {"IPAGothic", "Noto Sans CJK JP", "VL Gothic"};
constexpr const char* kSimplifiedChineseFaces[] = {"Noto Sans CJK SC", "Source Han Sans SC",
                                                   "WenQuanYi Micro Hei"};

// value * numerator / denominator, rounded half away from zero.
int ScaleRounded(int value, int numerator, int denominator) {
    // The product is taken in 64 bits so that it cannot overflow an int. Division truncates toward
    // zero, so a negative product is negated, rounded and negated back: 7 * 6 / 4 gives (42 + 2) /
    // 4 = 11 and -7 * 6 / 4 gives -11. The denominator must be positive.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

}  // namespace

QFont DialogFont(const DialogTemplate& dialog) {
    QStringList faces;
    if (QLocale().language() == QLocale::Chinese &&
        QLocale().script() != QLocale::TraditionalHanScript) {
        for (const char* face : kSimplifiedChineseFaces) {
            faces.append(QString::fromUtf8(face));
        }
    }
    faces.append(QString::fromUtf8(dialog.fontFace));
    for (const char* face : kSubstituteFaces) {
        faces.append(QString::fromUtf8(face));
    }
    // Order is kept while filtering, because the first installed face becomes the main one.
    QStringList installed;
    for (const QString& face : faces) {
        if (QFontDatabase::hasFamily(face)) {
            installed.append(face);
        }
    }
    QFont font = installed.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                                     : QFont(installed.first());
    if (!installed.isEmpty()) {
        // The other faces supply the characters the first one lacks.
        font.setFamilies(installed);
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(dialog.fontPointSize);
    // The template's number is passed on unconverted, so it must be on Qt's own weight scale.
    font.setWeight(static_cast<QFont::Weight>(dialog.fontWeight));
    font.setItalic(false);
    return font;
}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The mean advance of the 52 letters, rounded: 390 pixels give (390 + 26) / 52 = 8. The lower
    // bound of 1 keeps controls from collapsing to nothing with a font that measures as zero.
    m_baseWidth = std::max(1, ScaleRounded(letters, 1, 52));
    m_baseHeight = std::max(1, metrics.height());
}

int DialogUnits::X(int units) const {
    return ScaleRounded(units, m_baseWidth, 4);
}

int DialogUnits::Y(int units) const {
    return ScaleRounded(units, m_baseHeight, 8);
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
    const int left = X(x);
    const int top = Y(y);
    // Width and height are differences of converted edges, so they can differ by a pixel between
    // controls of equal template size. With a base width of 7, x = 3 and width = 3 give left 5 and
    // right 11, a width of 6, although X(3) is 5; a neighbour at x = 6 starts at exactly 11.
    return {left, top, X(x + width) - left, Y(y + height) - top};
}

}  // namespace tessaly
