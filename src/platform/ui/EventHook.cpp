#include "platform/ui/EventHook.h"

#include <QWidget>

namespace orvik {

void EventHook::Install(QWidget* widget, Handler handler)
{
    widget->installEventFilter(new EventHook(widget, std::move(handler)));
}

EventHook::EventHook(QWidget* widget, Handler handler) : QObject(widget), handler_(std::move(handler)) {}

bool EventHook::eventFilter(QObject* /*watched*/, QEvent* event)
{
    return handler_(event);
}

} // namespace orvik
