#include "platform/ui/FormWindow.h"

#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

#include <QCloseEvent>

namespace orvik {

FormWindow::FormWindow(TForm& form) : form_(form) {}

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
