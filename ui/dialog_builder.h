#pragma once

#include <QSize>
#include <QWidget>

#include <span>
#include <vector>

#include "dialog_template.h"

namespace tessaly {

// A text a label shows while the program runs, which its rectangle must hold
// as well as its template text.
struct RunTimeText {
    int id;
    const char* text;  // UTF-8
};

// A name for assistive technology where the template gives no text.
struct AccessibleName {
    int id;
    const char* name;  // UTF-8
};

struct BuiltControl {
    const ControlTemplate* control;
    QWidget* widget;
};

struct BuiltDialog {
    std::vector<BuiltControl> controls;  // in template order
    QSize clientSize;
};

// Creates the template's controls as children of `dialog` (whose font must be
// set), or of the group box that frames them, in template order, which is
// also their tab order and stacking order.
// Positions come from dialog units of that font; where a text needs more room
// than the template gives, the control grows and the rest keep their places.
BuiltDialog BuildDialogControls(QWidget& dialog, const DialogTemplate& dialogTemplate,
                                std::span<const RunTimeText> runTimeTexts,
                                std::span<const AccessibleName> names);

// The smallest size at which the widget shows `text` wholly, as its style
// lays it out.
QSize SizeForText(const QWidget& widget, const QString& text);

}  // namespace tessaly
