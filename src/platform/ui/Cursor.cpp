#include "platform/ui/Cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace orvik {
namespace {

TCursor current = crDefault;

Qt::CursorShape Shape(TCursor cursor)
{
    switch (cursor) {
    case crSizeNS: return Qt::SizeVerCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDefault: break;
    }
    return Qt::ArrowCursor;
}

} // namespace

TCursor ScreenCursor() { return current; }

void SetScreenCursor(TCursor cursor)
{
    if (cursor == current) return;
    // Qt keeps a stack of override cursors: this layer holds at most one entry on it.
    if (current == crDefault) QGuiApplication::setOverrideCursor(QCursor(Shape(cursor)));
    else if (cursor == crDefault) QGuiApplication::restoreOverrideCursor();
    else QGuiApplication::changeOverrideCursor(QCursor(Shape(cursor)));
    current = cursor;
}

} // namespace orvik
