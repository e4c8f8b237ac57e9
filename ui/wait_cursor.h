#pragma once

#include <QGuiApplication>

namespace tessaly {

// Shows a cursor over the whole program for as long as it lives. Guards nest:
// each one takes back exactly the cursor it set.
class CursorOverride {
public:
    explicit CursorOverride(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }
    ~CursorOverride() { QGuiApplication::restoreOverrideCursor(); }
    CursorOverride(const CursorOverride&) = delete;
    CursorOverride& operator=(const CursorOverride&) = delete;
};

// The wait cursor around work that does not return to the event loop.
class WaitCursor : public CursorOverride {
public:
    WaitCursor() : CursorOverride(Qt::WaitCursor) {}
};

}  // namespace tessaly
