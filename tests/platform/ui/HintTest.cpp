// Hints: the short part in the tooltip, the long part in the status bar while the pointer rests
// on the control; the bar's own text comes back afterwards.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace orvik::test {
namespace {

void Hover(TControl* control, bool entering)
{
    if (entering) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(control->EnsureWidget(), &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(control->EnsureWidget(), &leave);
    }
}

class HintTest : public UiTest {};

TEST_F(HintTest, ShortPartInTheTooltipLongPartInTheStatusBar)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* bar = new TStatusBar(form, "StatusBar1");
    bar->SetAutoHint(true);
    bar->SetSimpleText("projekt.okp");
    auto* group = new TGroupBox(form, "GroupBox1");
    group->SetHint("Stacja meteorologiczna");
    auto* name = new TEdit(group, "Edit138");
    name->SetHint("max 10 znaków|Opis może składać się z maksymalnie 10 znaków");
    auto* plain = new TEdit(form, "Edit83");
    plain->SetHint("Temperatura wewnętrzna");

    EXPECT_EQ(name->EnsureWidget()->toolTip().toStdString(), "max 10 znaków");
    EXPECT_EQ(plain->EnsureWidget()->toolTip().toStdString(), "Temperatura wewnętrzna");
    Hover(name, true);
    EXPECT_EQ(bar->ShownText(), "Opis może składać się z maksymalnie 10 znaków");
    Hover(name, false);
    EXPECT_EQ(bar->ShownText(), "Stacja meteorologiczna");
    Hover(group, false);
    EXPECT_EQ(bar->ShownText(), "projekt.okp");
    Hover(plain, true);
    EXPECT_EQ(bar->ShownText(), "Temperatura wewnętrzna");
    EXPECT_EQ(bar->SimpleText(), "projekt.okp");
}

// A disabled menu item says why in the status bar while the pointer rests on it.
TEST_F(HintTest, AMenuItemsLongHintGoesToTheStatusBar)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* bar = new TStatusBar(form, "StatusBar1");
    bar->SetAutoHint(true);
    auto* menu = new TMainMenu(form, "MainMenu1");
    auto* projekty = new TMenuItem(menu, "Pliki1", "Projekty");
    auto* zapisz = new TMenuItem(projekty, "ZapiszdlaiRu1", "Zapisz dla iRu <= 2.1.5");
    zapisz->SetEnabled(false);
    zapisz->SetHint("Niedostępne|Ten zapis nie jest dostępny.");
    QAction* action = form->Widget()->findChild<QMenuBar*>()->actions().at(0)->menu()->actions().at(0);
    EXPECT_EQ(action->toolTip().toStdString(), "Niedostępne");
    action->hover();
    EXPECT_EQ(bar->ShownText(), "Ten zapis nie jest dostępny.");
}

TEST_F(HintTest, WithoutAutoHintTheStatusBarKeepsItsText)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* bar = new TStatusBar(form, "StatusBar1");
    bar->SetSimpleText("gotowe");
    auto* edit = new TEdit(form, "Edit1");
    edit->SetHint("a|b");
    Hover(edit, true);
    EXPECT_EQ(bar->ShownText(), "gotowe");
}

} // namespace
} // namespace orvik::test
