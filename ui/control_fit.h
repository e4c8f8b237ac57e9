#pragma once

#include <QRect>
#include <QSize>

#include <vector>

namespace tessaly {

// How a control may change when the dialog font needs more room than the
// template gives.
enum class FitRole {
    Fixed,  // keeps its rectangle; others keep clear of it
    Text,   // its text must be wholly visible: grows to `needed`
    Edit,   // an edit field: may give up width to a neighbour that must grow
    Frame,  // a group box: may grow to hold what grew inside it; others may overlap it
};

struct FitItem {
    QRect rect;
    FitRole role = FitRole::Fixed;
    QSize needed;                // the smallest size that shows the text (Text only)
    bool growLeftFirst = false;  // right-aligned text grows to the left first
    int frame = -1;              // index of the group box that holds the control, or -1
};

struct FitResult {
    std::vector<QRect> rects;
    QSize client;
};

// Grows every Text item to its needed size while keeping every position the
// template gives wherever there is room. An item grows on its own row, to the
// right first (to the left first for right-aligned text): into free space,
// then into width that the neighbouring edit field on that side gives up;
// then the same on the other side; then it widens its group box, and only
// then the dialog. Items never grow into each other.
FitResult FitControls(const std::vector<FitItem>& items, QSize client);

}  // namespace tessaly
