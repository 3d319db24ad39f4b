#include "platform/ui/ModalWindowWatch.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace orvik {
namespace {

bool StillThere(const TForm* form)
{
    const std::vector<TForm*>& forms = Application->Forms();
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

} // namespace

ModalWindowWatch::ModalWindowWatch()
{
    QApplication::instance()->installEventFilter(this);
}

ModalWindowWatch::~ModalWindowWatch()
{
    QApplication::instance()->removeEventFilter(this);
}

bool ModalWindowWatch::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    // Qt sends the showing before the window is mapped, and its modality is set by then.
    if (!window->isWindow() || !window->isModal()) return false;
    if (type == QEvent::Show) Opened(window);
    else Closed(window);
    return false;
}

void ModalWindowWatch::Opened(QWidget* modal)
{
    if (std::any_of(up_.begin(), up_.end(), [modal](const Up& u) { return u.modal == modal; })) return;
    Up opened{modal, {}};
    for (TForm* form : Application->Forms()) {
        QWidget* window = form->Widget();
        // A dialog that the window itself owns stands above it anyway, and goes with it.
        if (form->FormStyle() != fsStayOnTop || window == modal || window->isAncestorOf(modal)) continue;
        if (form->StepBack()) opened.steppedBack.push_back(form);
    }
    up_.push_back(std::move(opened));
}

void ModalWindowWatch::Closed(QWidget* modal)
{
    // A modal window deleted while up is closed too.
    for (auto u = up_.begin(); u != up_.end();)
        u = u->modal == modal || u->modal.isNull() ? Release(u) : u + 1;
}

std::vector<ModalWindowWatch::Up>::iterator ModalWindowWatch::Release(std::vector<Up>::iterator closed)
{
    std::vector<TForm*> back = std::move(closed->steppedBack);
    const auto next = up_.erase(closed);
    // Closed under another modal window still up: they wait for that one.
    if (next != up_.end()) {
        next->steppedBack.insert(next->steppedBack.end(), back.begin(), back.end());
        return next;
    }
    for (TForm* form : back)
        if (StillThere(form)) form->ComeBack();
    return next;
}

} // namespace orvik
