#pragma once
// Inside the layer only: the top-level Qt window of a form. Its close box asks the form to close,
// which may refuse, so Qt itself never closes it.
#include <QWidget>

class QCloseEvent;

namespace orvik {

class TForm;

class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form);
    // The next event loop brings the form's waiting window to the screen.
    void ShowWhenIdle();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TForm& form_;
};

} // namespace orvik
