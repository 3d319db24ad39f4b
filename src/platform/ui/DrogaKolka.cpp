#include "platform/ui/DrogaKolka.h"

#include "platform/ui/Form.h"

#include <QApplication>
#include <QComboBox>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <QWidget>

namespace orvik {
namespace {

// Qt gives a list the focus when a notch lands on it, before anyone else sees the notch: a list
// takes the focus only from a click or the Tab key, so the wheel finds it as the user left it.
void BezFokusuOdKolka(QObject* watched)
{
    auto* lista = qobject_cast<QComboBox*>(watched);
    if (lista && lista->focusPolicy() == Qt::WheelFocus) lista->setFocusPolicy(Qt::StrongFocus);
}

// The list the widget is part of (the list itself, or the editor of an editable one) when that
// list lacks the focus. An open list's items are a window of their own and are not a part.
QComboBox* ListaBezFokusu(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* lista = qobject_cast<QComboBox*>(w)) {
            const QWidget* fokus = QApplication::focusWidget();
            const bool maFokus = fokus != nullptr && (fokus == lista || lista->isAncestorOf(fokus));
            return maFokus ? nullptr : lista;
        }
        if (w->isWindow()) break;
    }
    return nullptr;
}

// The window a notch over the widget's window passes to, when it passes it on.
QWidget* OknoPodSpodem(const QWidget* widget)
{
    const auto* okno = dynamic_cast<const TForm*>(TControl::OfWidget(widget->window()));
    if (okno == nullptr || okno->WheelPassesTo() == nullptr || okno->WheelPassesTo() == okno) return nullptr;
    return okno->WheelPassesTo()->Widget();
}

// What stands in the window at the screen point; nullptr when the point lies outside it.
QWidget* PodWskaznikiem(QWidget* okno, const QPointF& naEkranie)
{
    if (!okno->isVisible()) return nullptr;
    const QPoint p = okno->mapFromGlobal(naEkranie).toPoint();
    if (!okno->rect().contains(p)) return nullptr;
    QWidget* dziecko = okno->childAt(p);
    return dziecko != nullptr ? dziecko : okno;
}

// The notch goes to the widget and, while none takes it, to each widget it stands in up to its
// window, as Qt hands on the notches the user turns.
void Dorecz(QWidget* widget, const QWheelEvent& zdarzenie)
{
    const QPointF naEkranie = zdarzenie.globalPosition();
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        QWheelEvent kopia(w->mapFromGlobal(naEkranie), naEkranie, zdarzenie.pixelDelta(), zdarzenie.angleDelta(),
                          zdarzenie.buttons(), zdarzenie.modifiers(), zdarzenie.phase(), zdarzenie.inverted(),
                          zdarzenie.source(), zdarzenie.pointingDevice());
        // Delivered as taken; whoever does not take it says so.
        kopia.setAccepted(true);
        if (QCoreApplication::sendEvent(w, &kopia) && kopia.isAccepted()) return;
        if (w->isWindow() || w->testAttribute(Qt::WA_NoMousePropagation)) return;
    }
}

} // namespace

bool DrogaKolka::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish) BezFokusuOdKolka(watched);
    if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    const auto& zdarzenie = *static_cast<QWheelEvent*>(event);
    // A window passes on only what is turned over it, not what it was handed: two windows naming
    // each other do not hand a notch round for ever.
    static bool przekazuje = false;
    if (QWidget* okno = przekazuje ? nullptr : OknoPodSpodem(widget)) {
        const QScopedValueRollback<bool> wTrakcie(przekazuje, true);
        if (QWidget* cel = PodWskaznikiem(okno, zdarzenie.globalPosition())) Dorecz(cel, zdarzenie);
    } else if (QComboBox* lista = ListaBezFokusu(widget)) {
        if (!lista->isWindow()) Dorecz(lista->parentWidget(), zdarzenie);
    } else {
        return false;
    }
    // Handed on, or nowhere to go: the notch ends here either way.
    event->accept();
    return true;
}

} // namespace orvik
