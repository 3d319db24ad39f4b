#include "platform/ui/Screen.h"

#include "platform/ui/Control.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace orvik {
namespace {

std::optional<TRect> setArea;

TRect FromQt(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

} // namespace

TRect ScreenWorkArea()
{
    if (setArea) return *setArea;
    return FromQt(QGuiApplication::primaryScreen()->availableGeometry());
}

void SetScreenWorkArea(std::optional<TRect> area) { setArea = area; }

TRect ScreenRect(TControl& control)
{
    QWidget* widget = control.EnsureWidget();
    if (!control.Parent()) return FromQt(widget->frameGeometry());
    return FromQt(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

} // namespace orvik
