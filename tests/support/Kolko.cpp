#include "support/Kolko.h"

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace orvik::test {

void ObrocKolkoNa(const QWidget& okno, QPoint naEkranie, int angle)
{
    const QPoint wOknie = okno.mapFromGlobal(naEkranie);
    QWidget* cel = okno.childAt(wOknie);
    if (cel == nullptr) cel = const_cast<QWidget*>(&okno);
    QWheelEvent zdarzenie(QPointF(cel->mapFromGlobal(naEkranie)), QPointF(naEkranie), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the window system: Qt gives the focus by the wheel and hands the notch on (sendEvent
    // would take the mark off again).
    QSpontaneKeyEvent::setSpontaneous(&zdarzenie);
    QApplication::instance()->notify(cel, &zdarzenie);
    QApplication::processEvents();
}

void ObrocKolko(const QWidget& nad, int angle)
{
    ObrocKolkoNa(*nad.window(), nad.mapToGlobal(nad.rect().center()), angle);
}

} // namespace orvik::test
