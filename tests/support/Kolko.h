#pragma once
// A notch of the mouse wheel as the user turns it: the window system hands it to the widget that
// stands deepest under the pointer, Qt moves the focus as the wheel moves it, and the notch goes on
// to the widgets that widget stands in while none takes it.
#include <QPoint>

class QWidget;

namespace orvik::test {

// angle: eighths of a degree, 120 to a notch; negative turns it towards the user, down the view.
// Over the point of the screen, in the window okno.
void ObrocKolkoNa(const QWidget& okno, QPoint naEkranie, int angle);
// Over the middle of the widget.
void ObrocKolko(const QWidget& nad, int angle);

} // namespace orvik::test
