#pragma once
// The user presses a key in a shown form, as Qt delivers it: to the control that has the form's
// focus (the form's window when none has), and what that control leaves goes on up to the window.
#include "platform/ui/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace orvik::test {

inline void NacisnijKlawisz(TForm& forma, Qt::Key klawisz)
{
    QWidget* okno = forma.Widget();
    QWidget* cel = okno->focusWidget() != nullptr ? okno->focusWidget() : okno;
    QKeyEvent nacisniecie(QEvent::KeyPress, klawisz, Qt::NoModifier);
    QApplication::sendEvent(cel, &nacisniecie);
    QKeyEvent puszczenie(QEvent::KeyRelease, klawisz, Qt::NoModifier);
    QApplication::sendEvent(cel, &puszczenie);
}

} // namespace orvik::test
