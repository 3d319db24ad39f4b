#include "platform/services/QtScreenService.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace orvik {

TRect QtScreenService::workArea() const
{
    const QRect r = QGuiApplication::primaryScreen()->availableGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

std::optional<TPoint> QtScreenService::pointer() const
{
    const QPoint p = QCursor::pos();
    return TPoint{p.x(), p.y()};
}

} // namespace orvik
