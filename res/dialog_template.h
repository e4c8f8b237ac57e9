#pragma once

#include <cstdint>
#include <span>

namespace tessaly {

enum class ControlKind {
    PushButton,
    Edit,
    CheckBox,
    RadioButton,
    GroupBox,
    Label,
    ListView,
    ProgressBar,
    ComboBox,  // a drop-down list of choices the dialog fills
};

// The attributes a control carries in the template.
enum ControlAttribute : std::uint32_t {
    kTabStop = 1u << 0,           // reached with Tab
    kGroup = 1u << 1,             // starts a group: a radio group runs to the next one
    kBorder = 1u << 2,            // framed edit field or list
    kAutoHScroll = 1u << 3,       // the edit text scrolls sideways
    kTextTop = 1u << 4,           // button text at the top of its rectangle
    kRightSide = 1u << 5,         // check box with its box on the right and the text right-aligned
    kAlignLeft = 1u << 6,         // label text left-aligned
    kAlignRight = 1u << 7,        // label text right-aligned
    kCenterVertically = 1u << 8,  // label text centred vertically
    kDigitsOnly = 1u << 9,        // edit field that takes digits only
    kTextRight = 1u << 10,        // edit text right-aligned
    kAutoRadio = 1u << 11,        // radio that checks itself and clears the rest of its group
    kStaticEdge = 1u << 12,
    kClientEdge = 1u << 13,
    kNotify = 1u << 14,           // label that reports clicks
    kSmooth = 1u << 15,           // progress bar drawn as one continuous bar
    kReportView = 1u << 16,       // list in rows and columns
    kSingleSelection = 1u << 17,  // list with at most one selected row
    kShowSelectionAlways = 1u << 18,
    kNoSortHeader = 1u << 19,  // column headers are not buttons
};

// One control; position and size in dialog units.
struct ControlTemplate {
    int id;                  // IDC_... or IDC_STATIC
    const char* identifier;  // the identifier's name, empty for IDC_STATIC
    ControlKind kind;
    const char* text;  // UTF-8; empty for controls without text
    int x;
    int y;
    int width;
    int height;
    std::uint32_t attributes;
};

struct DialogTemplate {
    int id;
    const char* caption;
    int width;  // dialog units
    int height;
    const char* fontFace;
    int fontPointSize;
    int fontWeight;
    int iconId;
    std::span<const ControlTemplate> controls;  // template order: tab order and z order
};

// The main dialog: every control in template order.
const DialogTemplate& MainDialogTemplate();

}  // namespace tessaly
