// Main menus: submenus, top-level commands, a bold default item, spacers, check and radio marks.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMenuBar>

namespace orvik::test {
namespace {

class MenuForm : public TForm {
public:
    MenuForm() : TForm("Form1")
    {
        MainMenu1 = new TMainMenu(this, "MainMenu1");
        Trybpracy1 = new TMenuItem(MainMenu1, "Trybpracy1", "Tryb pracy");
        Podpowiedzi1 = new TMenuItem(Trybpracy1, "Podpowiedzi1", "Podpowiedzi");
        Podpowiedzi1->SetChecked(true);
        Podpowiedzi1->OnClick = [this] { Podpowiedzi1->SetChecked(!Podpowiedzi1->Checked()); };
        Metoda = new TMenuItem(MainMenu1, "Metodaobliczeniowa1", "Metoda obliczeniowa");
        Uproszczona = new TMenuItem(Metoda, "Uproszczona", "Uproszczona");
        Dokladna = new TMenuItem(Metoda, "Dokladna", "Dokładna");
        for (TMenuItem* item : {Uproszczona, Dokladna}) {
            item->SetRadioItem(true);
            item->SetGroupIndex(1);
        }
        Uproszczona->SetChecked(true);
        Dokladna->OnClick = [this] { ++dokladnaClicks; };
        Spacer = new TMenuItem(MainMenu1, "", "");
        Oblicz1 = new TMenuItem(MainMenu1, "Oblicz1", "OBLICZ");
        Oblicz1->SetDefault(true);
        Oblicz1->OnClick = [this] { ++obliczClicks; };
    }
    TMainMenu* MainMenu1;
    TMenuItem* Trybpracy1;
    TMenuItem* Podpowiedzi1;
    TMenuItem* Metoda;
    TMenuItem* Uproszczona;
    TMenuItem* Dokladna;
    TMenuItem* Spacer;
    TMenuItem* Oblicz1;
    int dokladnaClicks = 0;
    int obliczClicks = 0;

    QMenuBar* Bar() const { return Widget()->findChild<QMenuBar*>(); }
};

class MenuTest : public UiTest {};

TEST_F(MenuTest, TheBarHoldsSubmenusCommandsAndSpacersInOrder)
{
    auto* form = Application->CreateForm<MenuForm>();
    const QList<QAction*> top = form->Bar()->actions();
    ASSERT_EQ(top.size(), 4);
    EXPECT_NE(top[0]->menu(), nullptr);
    EXPECT_EQ(top[0]->menu()->actions().size(), 1);
    EXPECT_EQ(top[2]->menu(), nullptr);
    EXPECT_EQ(top[2]->text().trimmed().toStdString(), "");
    EXPECT_EQ(top[3]->menu(), nullptr);
    EXPECT_TRUE(top[3]->font().bold());
    EXPECT_EQ(form->MainMenu1->Count(), 4);
    EXPECT_EQ(form->Metoda->Count(), 2);
}

// The text's pixels darker than the bar's ground.
int Tusz(const QImage& obraz, const QRect& r)
{
    int tusz = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) tusz += qGray(obraz.pixel(x, y)) < 128;
    return tusz;
}

// The bar draws its default item bold, and wide enough for it: the same caption beside it, not
// default, takes fewer pixels and less room.
TEST_F(MenuTest, TheBarDrawsItsDefaultItemBold)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* menu = new TMainMenu(form, "MainMenu1");
    auto* zwykla = new TMenuItem(menu, "Zwykla", "OBLICZ");
    auto* domyslna = new TMenuItem(menu, "Domyslna", "OBLICZ");
    domyslna->SetDefault(true);
    form->Show();
    Application->ProcessMessages();
    EXPECT_TRUE(domyslna->Default());
    EXPECT_FALSE(zwykla->Default());
    auto* bar = form->Widget()->findChild<QMenuBar*>();
    const QList<QAction*> top = bar->actions();
    const QRect rZwyklej = bar->actionGeometry(top[0]), rDomyslnej = bar->actionGeometry(top[1]);
    QFont pogrubiona = bar->font();
    pogrubiona.setBold(true);
    EXPECT_GT(rDomyslnej.width(), rZwyklej.width());
    EXPECT_GE(rDomyslnej.width(), QFontMetrics(pogrubiona).horizontalAdvance("OBLICZ"));
    const QImage obraz = bar->grab().toImage();
    EXPECT_GT(Tusz(obraz, rDomyslnej), Tusz(obraz, rZwyklej) * 11 / 10);

    // No longer default, it is drawn as the other.
    domyslna->SetDefault(false);
    Application->ProcessMessages();
    EXPECT_EQ(bar->actionGeometry(top[1]).width(), rZwyklej.width());
    const QImage zwykly = bar->grab().toImage();
    EXPECT_EQ(Tusz(zwykly, bar->actionGeometry(top[1])), Tusz(zwykly, rZwyklej));
}

TEST_F(MenuTest, CheckingARadioItemClearsItsPartnerAndRunsNothing)
{
    auto* form = Application->CreateForm<MenuForm>();
    form->Dokladna->SetChecked(true);
    EXPECT_TRUE(form->Dokladna->Checked());
    EXPECT_FALSE(form->Uproszczona->Checked());
    EXPECT_EQ(form->dokladnaClicks, 0);
    // A check item outside the radio group keeps its mark.
    EXPECT_TRUE(form->Podpowiedzi1->Checked());
}

TEST_F(MenuTest, ChoosingAnItemRunsItsHandlerAndLeavesTheMarksToIt)
{
    auto* form = Application->CreateForm<MenuForm>();
    form->Show();
    form->Dokladna->UserClick();
    EXPECT_EQ(form->dokladnaClicks, 1);
    EXPECT_FALSE(form->Dokladna->Checked());
    EXPECT_FALSE(form->Bar()->actions()[1]->menu()->actions()[1]->isChecked());
    form->Podpowiedzi1->UserClick();
    EXPECT_FALSE(form->Podpowiedzi1->Checked());
    form->Oblicz1->Click();
    form->Oblicz1->UserClick();
    EXPECT_EQ(form->obliczClicks, 2);
    form->Oblicz1->SetEnabled(false);
    form->Oblicz1->Click();
    form->Oblicz1->UserClick();
    form->Metoda->SetEnabled(false);
    form->Dokladna->UserClick();
    EXPECT_EQ(form->obliczClicks, 2);
    EXPECT_EQ(form->dokladnaClicks, 1);
}

TEST_F(MenuTest, MenuItemsAreFoundByName)
{
    auto* form = Application->CreateForm<MenuForm>();
    EXPECT_EQ(form->FindComponent("Uproszczona"), form->Uproszczona);
    EXPECT_EQ(form->FindComponent("Oblicz1"), form->Oblicz1);
}

} // namespace
} // namespace orvik::test
