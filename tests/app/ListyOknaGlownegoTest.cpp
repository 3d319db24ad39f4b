// The mouse wheel turned over the lists of "Dane do obliczeń" while they lack the focus: the form
// scrolls, and the heat production, the station with its months, the fuel and every other list
// keep what the user chose, with the charges typed in.
#include "support/Kolko.h"
#include "support/OknoTest.h"

#include "platform/base/TypedFile.h"
#include "project/KatalogStacji.h"

#include <QScrollArea>
#include <QScrollBar>

#include <set>
#include <string>
#include <vector>

namespace orvik::test {

using namespace velu1;
namespace {

void ZbierzListy(const TWinControl& kontener, std::vector<TComboBox*>& listy)
{
    for (int i = 0; i < kontener.ControlCount(); ++i) {
        auto* lista = dynamic_cast<TComboBox*>(kontener.Controls(i));
        if (lista && lista->Showing() && lista->Items().Count() > 1) listy.push_back(lista);
        if (auto* wnetrze = dynamic_cast<const TWinControl*>(kontener.Controls(i))) ZbierzListy(*wnetrze, listy);
    }
}

TStacjaMeteo Stacja(const std::string& nazwa, float temperatura)
{
    TStacjaMeteo s;
    s.nazwa = nazwa;
    for (int m = 0; m < 12; ++m) {
        s.temperatury[m] = temperatura;
        s.dniOgrzewania[m] = 30;
    }
    return s;
}

using ListyOknaGlownegoTest = OknoTest;

TEST_F(ListyOknaGlownegoTest, ANotchOverAnUnfocusedListScrollsTheFormAndKeepsWhatTheUserChose)
{
    TypedFile(katalog / "Temp.dta", TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji)
        .replaceAll({Stacja("Białystok", -3.5f).zakoduj(), Stacja("Kraków", -1.5f).zakoduj(),
                     Stacja("Łódź", -2.5f).zakoduj()});
    TForm1& okno = UtworzOknoGlowne();
    services.screen->setWorkArea({0, 0, 1366, 768});
    okno.Show();
    okno.PageControl1->SetActivePage(okno.TabSheet1);
    okno.Lista(ComboBox2)->UserChoose(1); // Kraków
    okno.Edyta(Edit89)->UserType("12,5");
    // Both cost groups in sight, with the fuel list.
    okno.Ramka(GroupBoxK)->SetVisible(true);
    Application->ProcessMessages();
    auto* przewijane = Kontrolka(okno, ScrollBox2);
    QScrollBar& pasek = *static_cast<QScrollArea*>(przewijane->Widget())->verticalScrollBar();

    std::vector<TComboBox*> listy;
    ZbierzListy(*przewijane, listy);
    std::set<std::string> nazwy;
    for (const TComboBox* lista : listy) nazwy.insert(lista->Name());
    for (const char* nazwa : {"ComboBoxProdukcjaCiepla", "ComboBox2", "ComboBox1", "ComboBox4"})
        EXPECT_TRUE(nazwy.count(nazwa)) << nazwa << " is not among the lists in sight";
    auto stan = [&] {
        std::string s = okno.Edyta(Edit89)->Text() + "|" + okno.Siatka(StringGrid1)->Cells(0, 0) + "|";
        for (const TComboBox* lista : listy) s += lista->Name() + "=" + std::to_string(lista->ItemIndex()) + ":" + lista->Text() + "|";
        return s;
    };
    const std::string przed = stan();

    for (TComboBox* lista : listy) {
        okno.Edyta(Edit83)->SetFocus();
        przewijane->ScrollInView(*lista);
        Application->ProcessMessages();
        const int pozycja = pasek.value();
        // Down the form, or up where it stands at its end.
        const int kat = pozycja < pasek.maximum() ? -120 : 120;

        ObrocKolko(*lista->Widget(), kat);

        EXPECT_NE(pasek.value(), pozycja) << lista->Name() << ": the form did not scroll";
        EXPECT_EQ(stan(), przed) << lista->Name();
        EXPECT_TRUE(okno.Edyta(Edit83)->Widget()->hasFocus()) << lista->Name();
    }
}

} // namespace
} // namespace orvik::test
