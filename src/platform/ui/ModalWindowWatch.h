#pragma once
// Inside the layer only: the windows that stay on top (the information windows) never cover a
// modal window. Whatever opens one (a message box, a question, an input or file dialog, a form's
// ShowModal), those up before it step back while it is up and come back when it closes; those
// shown while it is up, beside its own fields, stand above it as ever.
#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace orvik {

class TForm;

class ModalWindowWatch : public QObject {
public:
    // Watches every window the application shows, from now on.
    ModalWindowWatch();
    ~ModalWindowWatch() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Opened(QWidget* modal);
    void Closed(QWidget* modal);

    // Each modal window up, in the order they opened, with the forms that stepped back for it.
    struct Up {
        QPointer<QWidget> modal;
        std::vector<TForm*> steppedBack;
    };
    std::vector<Up> up_;
    // Ends closed's entry; the entry after it, if any, follows.
    std::vector<Up>::iterator Release(std::vector<Up>::iterator closed);
};

} // namespace orvik
