#include "platform/ui/FormWindow.h"

#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>

namespace orvik {

namespace {

QEvent::Type ShowWaitingEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

FormWindow::FormWindow(TForm& form) : form_(form) {}

void FormWindow::ShowWhenIdle()
{
    QCoreApplication::postEvent(this, new QEvent(ShowWaitingEvent()));
}

bool FormWindow::event(QEvent* event)
{
    // Qt hands a window's blocking by a modal window on to every widget inside it, hidden pages
    // included: thousands of events on the main window each time a modal window opens or closes.
    // No control reacts to it; whether input is refused is decided on the window itself.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) return true;
    if (event->type() == ShowWaitingEvent()) {
        form_.ShowWaitingWindow();
        return true;
    }
    return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Guarded([this] { form_.Close(); });
}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Guarded([this] { form_.WindowActivated(); });
}

} // namespace orvik
