#pragma once

#include <QFont>
#include <QRect>

#include "dialog_template.h"

namespace tessaly {

// The dialog font: the template's face when it is installed, else the first
// installed substitute ("IPAGothic", "Noto Sans CJK JP", "VL Gothic"), else
// the default sans serif face; at the template's point size and weight. When
// the program speaks Simplified Chinese (the default locale's language), an
// installed simplified Chinese face comes first, so that no sentence mixes
// Japanese and Chinese forms of the same characters.
QFont DialogFont(const DialogTemplate& dialog);

// Dialog units as the dialog font measures them: a horizontal unit is a
// quarter of the average width of the Latin letters, a vertical unit an
// eighth of the font's height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    [[nodiscard]] int BaseWidth() const { return m_baseWidth; }
    [[nodiscard]] int BaseHeight() const { return m_baseHeight; }

    [[nodiscard]] int X(int units) const;
    [[nodiscard]] int Y(int units) const;
    // A rectangle in pixels; its edges are converted one by one, so controls
    // that meet in the template meet on screen.
    [[nodiscard]] QRect Rect(int x, int y, int width, int height) const;

private:
    int m_baseWidth;
    int m_baseHeight;
};

}  // namespace tessaly
