#include "OknaKomunikatow.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>


namespace orvik {
namespace {

// Presses the key in the first message box that appears, once it is shown.
class NaciskWOknie : public QObject {
public:
    explicit NaciskWOknie(int klawisz) : klawisz_(klawisz) { qApp->installEventFilter(this); }
    ~NaciskWOknie() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Show && !nacisniety_) {
            if (auto* okno = qobject_cast<QMessageBox*>(obiekt)) {
                nacisniety_ = true;
                QCoreApplication::postEvent(okno, new QKeyEvent(QEvent::KeyPress, klawisz_, Qt::NoModifier));
            }
        }
        return false;
    }

private:
    int klawisz_;
    bool nacisniety_ = false;
};

} // namespace

std::vector<std::string> OknaKomunikatow::pokazane()
{
    return std::exchange(pokazane_, {});
}

MsgResult OknaKomunikatow::show(const std::string& caption, const std::string& text, MsgIcon icon, MsgButtons buttons)
{
    Klawisz klawisz = Klawisz::Enter;
    if (!klawisze_.empty()) {
        klawisz = klawisze_.front();
        klawisze_.pop_front();
    }
    pokazane_.push_back(text);
    const auto od = std::chrono::steady_clock::now();
    const NaciskWOknie nacisk(klawisz == Klawisz::Enter ? Qt::Key_Return : Qt::Key_Escape);
    const MsgResult odpowiedz = qt_.show(caption, text, icon, buttons);
    czas_ += std::chrono::steady_clock::now() - od;
    return odpowiedz;
}

} // namespace orvik
