// A window the user activates: OnUserActivate for windows that are not modal, never for a modal
// one nor for a repaint; BringToFront takes the keyboard except for a window that stays on top.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"

#include <QApplication>
#include <QWidget>

namespace orvik::test {
namespace {

void Activate(TForm& form)
{
    QApplication::processEvents();
    form.Widget()->activateWindow();
    QApplication::processEvents();
}

TForm* Active() { return dynamic_cast<TForm*>(TControl::OfWidget(QApplication::activeWindow())); }

using UserActivateTest = UiTest;

TEST_F(UserActivateTest, OnlyAModelessWindowTheUserActivatesHearsOfIt)
{
    TForm* main = Application->CreateForm<TForm>("Main");
    TForm* tool = Application->CreateForm<TForm>("Tool");
    int heard = 0;
    tool->OnUserActivate = [&] { ++heard; };
    main->Show();
    tool->Show();
    Activate(*main);
    heard = 0;

    Activate(*tool);
    EXPECT_EQ(heard, 1);
    tool->Widget()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(heard, 1);

    Activate(*main);
    tool->Hide();
    heard = 0;
    Application->SetModalPump([&](TForm& form) {
        Activate(form);
        form.SetModalResult(mrOk);
    });
    tool->ShowModal();
    EXPECT_EQ(heard, 0);
}

TEST_F(UserActivateTest, BringingToFrontTakesTheKeyboardUnlessTheWindowStaysOnTop)
{
    TForm* main = Application->CreateForm<TForm>("Main");
    TForm* other = Application->CreateForm<TForm>("Other");
    TForm* onTop = Application->CreateForm<TForm>("OnTop");
    onTop->SetFormStyle(fsStayOnTop);
    main->Show();
    other->Show();
    onTop->Show();
    Activate(*other);

    onTop->BringToFront();
    QApplication::processEvents();
    EXPECT_EQ(Active(), other);
    main->BringToFront();
    QApplication::processEvents();
    EXPECT_EQ(Active(), main);
}

} // namespace
} // namespace orvik::test
