#include "control_fit.h"

#include <algorithm>
#include <span>

namespace tessaly {
namespace {

constexpr int kGap = 2;    // between a grown control and its neighbour
constexpr int kEdge = 4;   // between a grown control and the dialog's edge
constexpr int kInset = 3;  // between a grown control and the frame of its group box

enum class Side { Left, Right, Top, Bottom };

Side Opposite(Side side) {
    switch (side) {
        case Side::Left:
            return Side::Right;
        case Side::Right:
            return Side::Left;
        case Side::Top:
            return Side::Bottom;
        case Side::Bottom:
            break;
    }
    return Side::Top;
}

// A rectangle by its edges; right and bottom lie just outside it.
struct Box {
    int l;
    int t;
    int r;
    int b;

    [[nodiscard]] int Width() const { return r - l; }
    [[nodiscard]] int Height() const { return b - t; }
};

Box ToBox(const QRect& rect) {
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

QRect ToRect(const Box& box) {
    return {box.l, box.t, box.Width(), box.Height()};
}

bool RowsMeet(const Box& a, const Box& b) {
    return a.t < b.b && b.t < a.b;
}

bool ColumnsMeet(const Box& a, const Box& b) {
    return a.l < b.r && b.l < a.r;
}

// Whether `other` lies wholly on `side` of `box`, within reach along that side.
bool LiesOn(Side side, const Box& box, const Box& other) {
    switch (side) {
        case Side::Right:
            return RowsMeet(box, other) && other.l >= box.r;
        case Side::Left:
            return RowsMeet(box, other) && other.r <= box.l;
        case Side::Bottom:
            return ColumnsMeet(box, other) && other.t >= box.b;
        case Side::Top:
            break;
    }
    return ColumnsMeet(box, other) && other.b <= box.t;
}

// Distance from the box's edge on `side` to the facing edge of `other`.
int Distance(Side side, const Box& box, const Box& other) {
    switch (side) {
        case Side::Right:
            return other.l - box.r;
        case Side::Left:
            return box.l - other.r;
        case Side::Bottom:
            return other.t - box.b;
        case Side::Top:
            break;
    }
    return box.t - other.b;
}

void Move(Box& box, Side side, int amount) {
    switch (side) {
        case Side::Right:
            box.r += amount;
            break;
        case Side::Left:
            box.l -= amount;
            break;
        case Side::Bottom:
            box.b += amount;
            break;
        case Side::Top:
            box.t -= amount;
            break;
    }
}

class Fitter {
public:
    Fitter(const std::vector<FitItem>& items, QSize client) : m_items(items), m_client(client) {
        for (const FitItem& item : items) {
            m_boxes.push_back(ToBox(item.rect));
        }
    }

    FitResult Run() {
        for (int i = 0; i < Count(); ++i) {
            if (m_items[i].role == FitRole::Text) {
                FitHeight(i);
                FitWidth(i);
            }
        }
        FitResult result;
        for (const Box& box : m_boxes) {
            result.rects.push_back(ToRect(box));
        }
        result.client = m_client;
        return result;
    }

private:
    [[nodiscard]] int Count() const { return static_cast<int>(m_items.size()); }

    void FitHeight(int i) {
        int extra = m_items[i].needed.height() - m_boxes[i].Height();
        if (extra <= 0) {
            return;
        }
        extra -= Take(i, Side::Bottom, extra);
        extra -= Take(i, Side::Top, extra);
        if (extra > 0) {
            Move(m_boxes[i], Side::Bottom, extra);
        }
    }

    void FitWidth(int i) {
        int extra = m_items[i].needed.width() - m_boxes[i].Width();
        if (extra <= 0) {
            return;
        }
        const Side first = m_items[i].growLeftFirst ? Side::Left : Side::Right;
        const Side sides[] = {first, Opposite(first)};
        // A side is used up, edit field included, before the other is touched,
        // so that controls aligned on one edge stay aligned where they can. A
        // control of a column (radio buttons one above the other) never
        // leaves its left edge: its group box, or the dialog, grows instead.
        const std::span<const Side> used(sides, first == Side::Right && InColumn(i) ? 1 : 2);
        for (const Side side : used) {
            extra -= Take(i, side, extra);
            if (extra > 0) {
                ShrinkEditBeside(i, side, extra);
                extra -= Take(i, side, extra);
            }
        }
        const int frame = m_items[i].frame;
        for (const Side side : used) {
            if (extra > 0 && frame >= 0) {
                GrowFrame(frame, side, extra);
                extra -= Take(i, side, extra);
            }
        }
        if (extra > 0) {
            m_client.rwidth() += extra;
            if (frame >= 0) {
                GrowFrame(frame, Side::Right, extra);
            }
            extra -= Take(i, Side::Right, extra);
        }
        if (extra > 0) {
            Move(m_boxes[i], Side::Right, extra);
        }
    }

    // Whether another text control of item i's group box starts at its left edge.
    [[nodiscard]] bool InColumn(int i) const {
        for (int j = 0; j < Count(); ++j) {
            if (j != i && m_items[j].role == FitRole::Text &&
                m_items[j].frame == m_items[i].frame &&
                m_items[j].rect.left() == m_items[i].rect.left()) {
                return true;
            }
        }
        return false;
    }

    // Grows item i on `side` by at most `wanted` into free room; returns the growth.
    int Take(int i, Side side, int wanted) {
        if (wanted <= 0) {
            return 0;
        }
        const int amount = std::min(wanted, Room(i, side));
        Move(m_boxes[i], side, amount);
        return amount;
    }

    // The room item i has on `side` before it meets a neighbour, its group box
    // or the dialog's edge.
    [[nodiscard]] int Room(int i, Side side) const {
        const Box& box = m_boxes[i];
        int room = EdgeRoom(box, side);
        const int frame = m_items[i].frame;
        if (frame >= 0) {
            room = std::min(room, std::max(0, InnerRoom(box, m_boxes[frame], side)));
        }
        for (int j = 0; j < Count(); ++j) {
            if (j != i && m_items[j].role != FitRole::Frame && LiesOn(side, box, m_boxes[j])) {
                room = std::min(room, std::max(0, Distance(side, box, m_boxes[j]) - kGap));
            }
        }
        return room;
    }

    // The room a group box has on `side` before it meets a control outside it,
    // another group box or the dialog's edge.
    [[nodiscard]] int FrameRoom(int frame, Side side) const {
        const Box& box = m_boxes[frame];
        int room = EdgeRoom(box, side);
        for (int j = 0; j < Count(); ++j) {
            if (j != frame && m_items[j].frame != frame && LiesOn(side, box, m_boxes[j])) {
                room = std::min(room, std::max(0, Distance(side, box, m_boxes[j]) - kGap));
            }
        }
        return room;
    }

    [[nodiscard]] int EdgeRoom(const Box& box, Side side) const {
        int room = 0;
        switch (side) {
            case Side::Right:
                room = m_client.width() - kEdge - box.r;
                break;
            case Side::Left:
                room = box.l - kEdge;
                break;
            case Side::Bottom:
                room = m_client.height() - kEdge - box.b;
                break;
            case Side::Top:
                room = box.t - kEdge;
                break;
        }
        return std::max(0, room);
    }

    static int InnerRoom(const Box& box, const Box& frame, Side side) {
        switch (side) {
            case Side::Right:
                return frame.r - kInset - box.r;
            case Side::Left:
                return box.l - (frame.l + kInset);
            case Side::Bottom:
                return frame.b - kInset - box.b;
            case Side::Top:
                break;
        }
        return box.t - (frame.t + kInset);
    }

    void GrowFrame(int frame, Side side, int wanted) {
        Move(m_boxes[frame], side, std::min(wanted, FrameRoom(frame, side)));
    }

    // When the nearest neighbour on `side` is an edit field, moves its facing
    // edge away by at most `wanted`, leaving it at least half its template width.
    void ShrinkEditBeside(int i, Side side, int wanted) {
        const Box& box = m_boxes[i];
        int nearest = -1;
        for (int j = 0; j < Count(); ++j) {
            if (j != i && m_items[j].role != FitRole::Frame && LiesOn(side, box, m_boxes[j]) &&
                (nearest < 0 ||
                 Distance(side, box, m_boxes[j]) < Distance(side, box, m_boxes[nearest]))) {
                nearest = j;
            }
        }
        if (nearest < 0 || m_items[nearest].role != FitRole::Edit) {
            return;
        }
        Box& edit = m_boxes[nearest];
        const int spare = edit.Width() - m_items[nearest].rect.width() / 2;
        const int amount = std::clamp(wanted, 0, std::max(0, spare));
        if (side == Side::Right) {
            edit.l += amount;
        } else if (side == Side::Left) {
            edit.r -= amount;
        }
    }

    const std::vector<FitItem>& m_items;
    std::vector<Box> m_boxes;
    QSize m_client;
};

}  // namespace

FitResult FitControls(const std::vector<FitItem>& items, QSize client) {
    return Fitter(items, client).Run();
}

}  // namespace tessaly
