#include "platform/ui/Screen.h"

#include "platform/ui/Control.h"

#include <QRect>
#include <QWidget>

namespace orvik {
namespace {

TRect FromQt(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

} // namespace

std::optional<TRect> ScreenRect(const TControl& control)
{
    const QWidget* widget = control.Widget();
    if (!widget) return std::nullopt;
    if (!control.Parent()) return FromQt(widget->frameGeometry());
    return FromQt(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

} // namespace orvik
