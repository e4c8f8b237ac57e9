/*
 * Turns a dialog template into Qt widgets whose places leave room for their texts.
 * BuildDialogControls finds the group box around each control, then creates the widgets in
 * template order, names them for assistive technology and measures their texts with SizeForText.
 * The measurements go to FitControls, and a second pass applies the rectangles that come back.
 * Template entries, widgets, frame indices and fit items all share one index, so nothing may be
 * skipped or reordered on the way.
 */
#include "dialog_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "control_fit.h"
#include "dialog_units.h"
#include "file_list_view.h"
#include "preview_area.h"

namespace tessaly {
namespace {

// Room left between a button's text and its frame, and around the text of
// check boxes and radio buttons for their focus frame.
constexpr int kTextPadding = 2;

// A text of the template in the window's language.
QString DialogText(const char* text) {
    // "Dialog" is the context under which the translations are looked up; a text without a
    // translation comes back as it is.
    return QCoreApplication::translate("Dialog", text);
}

// With several bits in `attribute`, one of them being set is enough.
bool Has(const ControlTemplate& control, std::uint32_t attribute) {
    return (control.attributes & attribute) != 0;
}

Qt::Alignment LabelAlignment(const ControlTemplate& control) {
    Qt::Alignment alignment = Has(control, kAlignRight) ? Qt::AlignRight : Qt::AlignLeft;
    alignment |= Has(control, kCenterVertically) ? Qt::AlignVCenter : Qt::AlignTop;
    return alignment;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget& parent) {
    auto* edit = new QLineEdit(&parent);
    edit->setFrame(Has(control, kBorder));
    if (Has(control, kDigitsOnly)) {
        // The pattern also accepts an empty field, so whoever reads the number must expect no
        // digits at all. The field owns the validator.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    if (Has(control, kTextRight)) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return edit;
}

QWidget* CreateLabel(const ControlTemplate& control, QWidget& parent) {
    // A label that notifies becomes a preview area, which is a QLabel too, so the settings below
    // apply to both.
    QLabel* label = Has(control, kNotify) ? new CPreviewArea(&parent) : new QLabel(&parent);
    // File names are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(DialogText(control.text));
    label->setAlignment(LabelAlignment(control));
    return label;
}

QWidget* CreateListView(QWidget& parent) {
    auto* list = new CFileListView(&parent);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(true);
    list->setWordWrap(false);
    list->setSortingEnabled(false);
    list->verticalHeader()->hide();
    // Rows of one height need no measuring, however many there are.
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lowers the style's own minimum first, so that it cannot hold the rows above the height set
    // next. With a font 16 pixels high, each row takes 20.
    list->verticalHeader()->setMinimumSectionSize(1);
    list->verticalHeader()->setDefaultSectionSize(QFontMetrics(parent.font()).height() + 4);
    QHeaderView* header = list->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return list;
}

// Creates the bare widget as a child of `parent`, which then owns it; geometry, focus and names
// are set by BuildDialogControls. That function uses the result without a null check, so every
// control kind needs a case here.
QWidget* CreateControl(const ControlTemplate& control, QWidget& parent) {
    const QString text = DialogText(control.text);
    switch (control.kind) {
        case ControlKind::PushButton: {
            auto* button = new QPushButton(text, &parent);
            // Inside a QDialog, push buttons are auto-default unless told otherwise, and Enter in
            // a field could then press one.
            button->setAutoDefault(false);
            button->setDefault(false);
            return button;
        }
        case ControlKind::Edit:
            return CreateEdit(control, parent);
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(text, &parent);
            if (Has(control, kRightSide)) {
                // Reversing the direction puts the box to the right of its text.
                box->setLayoutDirection(Qt::RightToLeft);
            }
            return box;
        }
        case ControlKind::RadioButton:
            // Auto-exclusive, so that assistive technology knows it as a radio
            // button; the dialog's button groups decide which buttons clear
            // each other.
            return new QRadioButton(text, &parent);
        case ControlKind::GroupBox:
            return new QGroupBox(text, &parent);
        case ControlKind::Label:
            return CreateLabel(control, parent);
        case ControlKind::ListView:
            return CreateListView(parent);
        case ControlKind::ComboBox:
            return new QComboBox(&parent);
        case ControlKind::ProgressBar: {
            auto* bar = new QProgressBar(&parent);
            bar->setRange(0, 100);
            bar->setValue(0);
            bar->setTextVisible(false);
            return bar;
        }
    }
    return nullptr;
}

Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control) {
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::Edit:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::ListView:
        case ControlKind::ComboBox:
            // Controls without a tab stop still take the focus when clicked.
            return Has(control, kTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
        case ControlKind::GroupBox:
        case ControlKind::Label:
        case ControlKind::ProgressBar:
            break;
    }
    return Qt::NoFocus;
}

// Whether the control shows a text that must be wholly visible.
bool ShowsText(const ControlTemplate& control) {
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox:
        case ControlKind::Label:
            return true;
        case ControlKind::Edit:
        case ControlKind::ListView:
        case ControlKind::ProgressBar:
        case ControlKind::ComboBox:
            break;
    }
    return false;
}

// The accessible name: a named control's own name, a button's or group box's
// own text, a label's current text, else the text of the label or button just
// before it in the template.
QString NameFor(std::span<const ControlTemplate> controls, std::size_t index,
                std::span<const AccessibleName> names) {
    const ControlTemplate& control = controls[index];
    for (const AccessibleName& name : names) {
        // An entry in `names` wins over all the rules below, even for labels. The id -1 is left
        // out because it does not identify a single control.
        if (name.id == control.id && control.id != -1) {
            return DialogText(name.name);
        }
    }
    if (control.kind == ControlKind::Label) {
        // A label is named by whatever it shows at the time.
        return {};
    }
    if (ShowsText(control)) {
        return DialogText(control.text);
    }
    // Walks back to the nearest earlier control that shows text, however far away. With a label,
    // an edit field and a combo box in a row, both fields get the label's text. For index 3 it
    // visits 2, 1 and 0; for index 0 the loop does not run, and the unsigned counter is never used
    // after wrapping.
    for (std::size_t i = index; i-- > 0;) {
        if (controls[i].kind != ControlKind::Edit && ShowsText(controls[i])) {
            return DialogText(controls[i].text);
        }
    }
    return {};
}

// Shared edges count as inside: a control from x 10 with width 40 fits a box from x 5 with width
// 45, as both end at 50.
bool Inside(const ControlTemplate& inner, const ControlTemplate& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

// Measures what the widget needs by keeping the difference between its present size and its
// content area, then adding the text's size. The widget must already have its font and size, since
// the style computes its rectangles from them.
QSize SizeForText(const QWidget& widget, const QString& text) {
    const QFontMetrics metrics(widget.font());
    const int advance = metrics.horizontalAdvance(text);
    const QRect rect = widget.rect();
    const QStyle* style = widget.style();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const QRect inner = label->contentsRect();
        // A label 60 wide with 56 inside its frame needs 4 + 70 = 74 for a text 70 wide.
        return {rect.width() - inner.width() + advance,
                rect.height() - inner.height() + metrics.height()};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = text;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The title keeps the same distance to the frame's ends on both sides.
        const int indent = std::max(0, std::min(title.left(), rect.width() - title.right() - 1));
        // QRect::right() is the last pixel inside, hence the - 1 above. A title 50 wide starting
        // at 8 in a box 100 wide has right() 57 and 42 pixels after it; the indent is 8 and the
        // title asks for 66, so the width stays 100. The height is never changed.
        return {std::max(rect.width(), 2 * indent + title.width()), rect.height()};
    }
    // What is neither label nor group box is measured as a button: push button unless one of the
    // casts below says otherwise.
    QStyleOptionButton option;
    option.initFrom(&widget);
    option.text = text;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int indicatorHeight = 0;
    int padding = kTextPadding;
    if (qobject_cast<const QCheckBox*>(&widget) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
        indicatorHeight = style->pixelMetric(QStyle::PM_IndicatorHeight, &option, &widget);
    } else if (qobject_cast<const QRadioButton*>(&widget) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
        indicatorHeight = style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, &widget);
    } else {
        // A push button gets the padding on both sides of its text, 4 pixels in all, while check
        // boxes and radio buttons get 2 in total.
        padding = 2 * kTextPadding;
    }
    const QRect inner = style->subElementRect(contents, &option, &widget);
    // A button 75 wide with 67 for its contents and a text of 80 needs 8 + 80 + 4 = 92. The height
    // never falls below the check or radio mark, which may be taller than a line of text.
    return {rect.width() - inner.width() + advance + padding,
            std::max(indicatorHeight, rect.height() - inner.height() + metrics.height())};
}

BuiltDialog BuildDialogControls(QWidget& dialog, const DialogTemplate& dialogTemplate,
                                std::span<const RunTimeText> runTimeTexts,
                                std::span<const AccessibleName> names) {
    // Template units are converted by the dialog's font, and the widgets inherit that font, so it
    // must be set before this function is called.
    const DialogUnits units(dialog.font());
    const std::span<const ControlTemplate> controls = dialogTemplate.controls;
    BuiltDialog built;
    // The group box that frames each control, or -1. A framed control is a
    // child of its group box, so that assistive technology presents it
    // inside the group and under the group's name.
    std::vector<int> frames(controls.size(), -1);
    // Where several group boxes enclose a control, the last one in the template wins, because
    // later matches overwrite earlier ones.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t frame = 0; frame < controls.size(); ++frame) {
            if (controls[frame].kind == ControlKind::GroupBox && frame != i &&
                Inside(controls[i], controls[frame])) {
                frames[i] = static_cast<int>(frame);
            }
        }
    }
    std::vector<FitItem> items;
    QWidget* previousTabStop = nullptr;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& control = controls[i];
        const QRect rect = units.Rect(control.x, control.y, control.width, control.height);
        // A group box comes before the controls it frames.
        const bool framed = frames[i] >= 0 && static_cast<std::size_t>(frames[i]) < i;
        // Only a group box that has already been created can be the parent. A control listed
        // before its group box becomes a child of the dialog, though the fitting still treats it
        // as framed.
        QWidget& parent =
            framed ? *built.controls[static_cast<std::size_t>(frames[i])].widget : dialog;
        QWidget* widget = CreateControl(control, parent);
        widget->setObjectName(QString::fromUtf8(control.identifier));
        // A provisional place: SizeForText below needs the size, and the final position is set
        // after the fitting.
        widget->setGeometry(framed ? rect.translated(-parent.pos()) : rect);
        widget->setFocusPolicy(FocusPolicyOf(control));
        widget->setAccessibleName(NameFor(controls, i, names));
        if (control.kind == ControlKind::Label) {
            // What the label is for, also while it shows nothing.
            widget->setAccessibleDescription(DialogText(control.text));
        }
        // Links each tab stop to the one before it, so that Tab follows the template's order.
        // Controls that take focus only by click are passed over: with A, B and C where B has no
        // tab stop, A leads to C.
        if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
            if (previousTabStop != nullptr) {
                QWidget::setTabOrder(previousTabStop, widget);
            }
            previousTabStop = widget;
        }
        // Keeps the address of the template entry, so the template must outlive the returned
        // dialog.
        built.controls.push_back({&control, widget});

        FitItem item;
        // Fit items use dialog coordinates even for framed controls, since FitControls compares
        // all rectangles with one another.
        item.rect = rect;
        item.frame = frames[i];
        // Tested before ShowsText, which is also true for group boxes and would make them Text
        // items instead of frames that grow with their contents.
        if (control.kind == ControlKind::GroupBox) {
            item.role = FitRole::Frame;
        } else if (control.kind == ControlKind::Edit) {
            item.role = FitRole::Edit;
        } else if (ShowsText(control)) {
            item.role = FitRole::Text;
            item.growLeftFirst = Has(control, kAlignRight) || Has(control, kRightSide);
            item.needed = SizeForText(*widget, DialogText(control.text));
            // Reserves room for texts set later, so that the layout need not change when they
            // appear. Width and height are raised separately: 60 by 14 and 90 by 12 give 90 by 14.
            for (const RunTimeText& shown : runTimeTexts) {
                if (shown.id == control.id) {
                    item.needed =
                        item.needed.expandedTo(SizeForText(*widget, DialogText(shown.text)));
                }
            }
        }
        items.push_back(item);
    }
    const QRect client = units.Rect(0, 0, dialogTemplate.width, dialogTemplate.height);
    const FitResult fitted = FitControls(items, client.size());
    for (std::size_t i = 0; i < built.controls.size(); ++i) {
        QWidget* widget = built.controls[i].widget;
        QRect place = fitted.rects[i];
        if (widget->parentWidget() != &dialog) {
            // Back from dialog coordinates to the parent's, using the group box's fitted place
            // since it may have grown to the left. With the box at (10, 20), a control at (18, 40)
            // goes to (8, 20).
            place.translate(-fitted.rects[static_cast<std::size_t>(frames[i])].topLeft());
        }
        widget->setGeometry(place);
    }
    // May be wider than the template's size when a text found no other room. The dialog is not
    // resized here; that is left to the caller.
    built.clientSize = fitted.client;
    return built;
}

}  // namespace tessaly
