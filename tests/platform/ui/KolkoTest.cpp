// The mouse wheel over drop-down lists and over a window that passes it on: a list that lacks the
// focus keeps its item and the view it stands in scrolls, as on a desktop where the wheel goes to
// the focused control; a list that has the focus steps through its items.
#include "support/Kolko.h"
#include "support/UiTest.h"

#include "platform/ui/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include <string>

namespace orvik::test {
namespace {

class KolkoTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        form = Application->CreateForm<TForm>("Form1");
        form->SetClientSize(500, 300);
        box = new TScrollBox(form, "ScrollBox2");
        box->SetBounds(0, 0, 300, 200);
        (new TPanel(box, "Panel95"))->SetBounds(0, 1000, 280, 40);
        Lista(box, "ComboBoxProdukcjaCiepla", csDropDownList, 60);
        Lista(box, "ComboBox2", csDropDown, 100);
        Lista(form, "ComboBox1", csDropDownList, 220);
        pole = new TEdit(form, "Edit83");
        pole->SetBounds(320, 20, 100, 21);
        form->Show();
        Application->ProcessMessages();
    }

    void Lista(TWinControl* rodzic, const std::string& nazwa, TComboBoxStyle styl, int gora)
    {
        auto* lista = new TComboBox(rodzic, nazwa, styl);
        lista->Items().Assign({"kotłownia gazowa", "ciepłownia", "koszt obliczeniowy"});
        lista->SetBounds(20, gora, 200, 21);
        lista->OnChange = [this] { ++zmiany; };
    }

    TComboBox& Lista(const std::string& nazwa) { return *dynamic_cast<TComboBox*>(form->FindComponent(nazwa)); }

    TForm* form = nullptr;
    TScrollBox* box = nullptr;
    TEdit* pole = nullptr;
    int zmiany = 0;
};

TEST_F(KolkoTest, ANotchOverAListWithoutTheFocusScrollsItsViewAndOneWithItStepsItsItem)
{
    struct Przypadek {
        const char* lista;
        bool fokus;
        int kat;
        int pozycja; // the item after the notch
        bool przewinieta;
    };
    const Przypadek przypadki[] = {
        {"ComboBoxProdukcjaCiepla", false, -120, 1, true},
        {"ComboBoxProdukcjaCiepla", false, 120, 1, false}, // at the view's top already
        {"ComboBox2", false, -120, 1, true},               // over its editor
        {"ComboBox1", false, -120, 1, false},              // no view to scroll
        {"ComboBoxProdukcjaCiepla", true, -120, 2, false},
        {"ComboBoxProdukcjaCiepla", true, 120, 0, false},
    };
    for (const Przypadek& p : przypadki) {
        const std::string opis = std::string(p.lista) + (p.fokus ? " with" : " without") + " the focus, angle " +
                                 std::to_string(p.kat);
        TComboBox& lista = Lista(p.lista);
        lista.SetItemIndex(1);
        box->SetVertScrollPosition(0);
        (p.fokus ? static_cast<TWinControl&>(lista) : *pole).SetFocus();
        Application->ProcessMessages();
        ASSERT_EQ(lista.Widget()->hasFocus(), p.fokus) << opis;
        zmiany = 0;

        ObrocKolko(*lista.Widget(), p.kat);

        EXPECT_EQ(lista.ItemIndex(), p.pozycja) << opis;
        EXPECT_EQ(lista.Text(), lista.Items()[p.pozycja]) << opis;
        EXPECT_EQ(zmiany, p.fokus ? 1 : 0) << opis;
        EXPECT_EQ(box->VertScrollPosition() > 0, p.przewinieta) << opis;
        // The wheel leaves the focus where the user put it.
        EXPECT_EQ(lista.Widget()->hasFocus(), p.fokus) << opis;
        EXPECT_EQ(pole->Widget()->hasFocus(), !p.fokus) << opis;
    }
}

// A window standing beside a field to inform, over the form the user scrolls: a notch over it goes
// to what stands under it there, as if it were not there.
TEST_F(KolkoTest, ANotchOverAWindowThatPassesTheWheelOnGoesToTheFormUnderIt)
{
    auto naFormie = [this](int x, int y) { return form->Widget()->mapToGlobal(QPoint(x, y)); };
    auto* informacja = Application->CreateForm<TForm>("Form17");
    informacja->SetFormStyle(fsStayOnTop);
    (new TLabel(informacja, "Label1"))->SetCaption("cena [zł/GJ]");
    const QPoint lewyGorny = naFormie(10, 10);
    informacja->SetBounds(lewyGorny.x(), lewyGorny.y(), 400, 250);
    informacja->Show();
    Application->ProcessMessages();
    form->Widget()->activateWindow();
    pole->SetFocus();
    Application->ProcessMessages();
    ASSERT_TRUE(pole->Widget()->hasFocus());
    TComboBox& lista = Lista("ComboBoxProdukcjaCiepla");
    const QWidget& okno = *informacja->Widget();

    struct Przypadek {
        const char* opis;
        TForm* podSpodem;
        QPoint gdzie;
        bool przewinieta;
    };
    const Przypadek przypadki[] = {
        {"over the list, passed on", form, naFormie(120, 70), true},
        {"over the box, passed on", form, naFormie(150, 150), true},
        {"over the form beside the box", form, naFormie(350, 150), false},
        {"kept", nullptr, naFormie(150, 150), false},
    };
    for (const Przypadek& p : przypadki) {
        ASSERT_TRUE(okno.geometry().contains(p.gdzie)) << p.opis;
        lista.SetItemIndex(1);
        box->SetVertScrollPosition(0);
        informacja->SetWheelPassesTo(p.podSpodem);

        ObrocKolkoNa(okno, p.gdzie, -120);

        EXPECT_EQ(box->VertScrollPosition() > 0, p.przewinieta) << p.opis;
        EXPECT_EQ(lista.ItemIndex(), 1) << p.opis;
        EXPECT_TRUE(pole->Widget()->hasFocus()) << p.opis;
    }
}

} // namespace
} // namespace orvik::test
