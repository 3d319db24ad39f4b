#include "platform/services/QtScreenService.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace orvik {

TRect QtScreenService::workArea() const
{
    const QRect r = QGuiApplication::primaryScreen()->availableGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace orvik
