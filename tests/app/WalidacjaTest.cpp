// The check of "Dane do obliczeń" before OBLICZ: the four field validators (their messages, the
// tab they bring forward, where the focus goes) and the order in which the two sequences visit
// the tab's fields.
#include "support/OknoTest.h"

#include "app/velu1_walidacja.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <vector>

namespace orvik::test {

using namespace velu1;
namespace {

using Nazwy = std::vector<std::string>;

std::string E(int numer) { return "Edit" + std::to_string(numer); }

// The fields of the full check in the order the tab shows them, written out from the tab's
// layout: general data, temperatures, walls, windows, the totals, the partitions, ventilation.
Nazwy PolaWKolejnosci(bool zTR, bool zSumami)
{
    Nazwy n;
    for (int i = 17; i <= 32; ++i) n.push_back(E(i));
    if (zSumami) n.push_back("Edit33");
    for (int i = 34; i <= 57; ++i)
        if (zTR || (i - 34) % 3 != 2) n.push_back(E(i));
    for (int i = 182; i <= 276; ++i) {
        const int wRzedzie = (i - 181) % 4; // 1 area, 2 U, 3 TR, 0 the next row's description
        if (wRzedzie == 1 || wRzedzie == 2 || (zTR && wRzedzie == 3)) n.push_back(E(i));
    }
    if (zSumami) n.push_back("Edit58");
    for (int i : {118, 119, 59, 60, 148, 149, 150, 151, 152, 153, 61, 62, 154, 155, 63, 64, 156, 157, 65, 66, 67, 68,
                  69, 70, 158, 159, 160, 161, 71, 72})
        n.push_back(E(i));
    return n;
}

Nazwy Uproszczona()
{
    Nazwy n = {"Edit13", "Edit14", "Edit15", "Edit16", "Edit83", "ComboBox1"};
    for (const std::string& p : PolaWKolejnosci(true, false)) n.push_back(p);
    for (int i : {73, 74, 75, 76, 77, 78, 79, 80, 86, 87, 82, 81, 107}) n.push_back(E(i));
    return n;
}

Nazwy Dokladna()
{
    Nazwy n = Uproszczona();
    n.pop_back();
    for (int i : {277, 294, 278, 279, 280, 292, 293, 281, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291})
        n.push_back(E(i));
    return n;
}

Nazwy Przegrody()
{
    Nazwy n = {"Edit83", "ComboBox1"};
    for (const std::string& p : PolaWKolejnosci(false, false)) n.push_back(p);
    return n;
}

class WalidacjaTest : public OknoTest {
protected:
    // The main window shown on "Dane formalne", with a complete weather station.
    TForm1& Okno()
    {
        TForm1& okno = UtworzOknoGlowne();
        okno.Show();
        okno.PageControl1->SetActivePage(okno.TabSheet0);
        okno.Lista(ComboBox1)->SetText("-20");
        okno.Lista(ComboBox2)->SetText("Stacja");
        for (int m = 0; m < 12; ++m) {
            okno.Siatka(StringGrid1)->SetCells(m, 0, "0");
            okno.Siatka(StringGrid1)->SetCells(m, 1, "30");
        }
        return okno;
    }

    static void Ustaw(TForm1& okno, const std::string& nazwa, const std::string& tekst) { WpiszWPole(okno, nazwa, tekst); }

    struct Odrzucenie {
        std::string pole, komunikat;
    };

    // Runs the check again and again, each time mending the field it stopped at with "1", until
    // it passes: the fields in the order the check reported them.
    template <class Sprawdz> std::vector<Odrzucenie> Przejdz(TForm1& okno, Sprawdz sprawdz)
    {
        std::vector<Odrzucenie> odrzucone;
        for (int proba = 0; proba < 400; ++proba) {
            // Mending an area while others are still bad has its total complain: not the check's.
            services.messages->takeShown();
            if (sprawdz()) break;
            const auto shown = services.messages->takeShown();
            const TWinControl* pole = okno.ActiveControl();
            if (shown.size() != 1 || pole == nullptr) {
                ADD_FAILURE() << "a failed check must show one message and point at a field";
                break;
            }
            odrzucone.push_back({pole->Name(), shown[0].text});
            Ustaw(okno, pole->Name(), "1");
        }
        return odrzucone;
    }

    static Nazwy Pola(const std::vector<Odrzucenie>& odrzucone)
    {
        Nazwy n;
        for (const Odrzucenie& o : odrzucone) n.push_back(o.pole);
        return n;
    }
};

TEST_F(WalidacjaTest, EachValidatorFillsPassesOrNamesTheFieldBringsItsTabAndFocusesIt)
{
    const std::string nazwa = "\"Nazwa pola\"";
    const std::string brak = "Proszę wypełnij pole \"Nazwa pola\".";
    const std::string blad = "Wartość podana w polu \"Nazwa pola\" jest błędna.";
    enum Walidator { LubZero, LubJeden, Wymagane, Lista };
    struct Przypadek {
        const char* opis;
        Walidator walidator;
        RodzajLiczby rodzaj;
        std::string tekst;
        bool wynik;
        std::string tekstPo;  // the field's text afterwards
        std::string komunikat;
    };
    const auto R = RodzajLiczby::Rzeczywista;
    const auto I = RodzajLiczby::Calkowita;
    const Przypadek przypadki[] = {
        {"empty optional field becomes 0", LubZero, R, "", true, "0", ""},
        {"empty area before an optimisation becomes 1", LubJeden, R, "", true, "1", ""},
        {"a number stays as typed", LubZero, R, "0,250", true, "0,250", ""},
        {"a point is no decimal separator", LubZero, R, "0.25", false, "0.25", blad},
        {"LubJeden converts too", LubJeden, R, "abc", false, "abc", blad},
        {"missing required value", Wymagane, I, "", false, "", brak},
        {"blanks are not empty", Wymagane, R, "  ", false, "  ", blad},
        {"a fraction is no whole number", Wymagane, I, "20,5", false, "20,5", blad},
        {"a whole number passes", Wymagane, I, "-20", true, "-20", ""},
        {"empty combo box", Lista, I, "", false, "", brak},
        {"combo box text not a whole number", Lista, I, "-16,5", false, "-16,5", blad},
        {"combo box text a whole number", Lista, I, "-16", true, "-16", ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TForm1& okno = Okno();
        TEdit& pole = *okno.Edyta(Edit83);
        TComboBox& lista = *okno.Lista(ComboBox1);
        okno.Edyta(Edit13)->SetFocus();
        TWinControl* sprawdzane = &pole;
        bool wynik = false;
        switch (p.walidator) {
        case LubZero: pole.SetText(p.tekst); wynik = okno.Walidacja().SprawdzPoleLubZero(pole, nazwa, p.rodzaj, 1); break;
        case LubJeden: pole.SetText(p.tekst); wynik = okno.Walidacja().SprawdzPoleLubJeden(pole, nazwa, p.rodzaj, 1); break;
        case Wymagane: pole.SetText(p.tekst); wynik = okno.Walidacja().SprawdzPoleWymagane(pole, nazwa, p.rodzaj, 1); break;
        case Lista:
            lista.SetText(p.tekst);
            sprawdzane = &lista;
            wynik = okno.Walidacja().SprawdzListeWymagana(lista, nazwa, p.rodzaj, 1);
            break;
        }
        EXPECT_EQ(wynik, p.wynik);
        EXPECT_EQ(p.walidator == Lista ? lista.Text() : pole.Text(), p.tekstPo);
        const auto shown = services.messages->takeShown();
        if (p.wynik) {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(okno.PageControl1->ActivePage(), okno.TabSheet0);
            EXPECT_EQ(okno.ActiveControl(), okno.Edyta(Edit13));
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].caption, "ORVIK - Błędne dane");
            EXPECT_EQ(shown[0].text, p.komunikat);
            EXPECT_EQ(shown[0].icon, MsgIcon::Warning);
            EXPECT_EQ(okno.PageControl1->ActivePage(), okno.TabSheet1);
            EXPECT_TRUE(sprawdzane->Focused());
        }
        Application->DestroyForms();
    }
}

TEST_F(WalidacjaTest, ADisabledTotalBecomesTheActiveControlWithoutTheFocus)
{
    TForm1& okno = Okno();
    TEdit& suma = *okno.Edyta(Edit58);
    ASSERT_FALSE(suma.Enabled());
    suma.SetText("");
    okno.Edyta(Edit13)->SetFocus();

    EXPECT_FALSE(okno.Walidacja().SprawdzPoleWymagane(suma, "\"Pole powierzchni - okna i drzwi - RAZEM\"", RodzajLiczby::Rzeczywista, 1));
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Proszę wypełnij pole \"Pole powierzchni - okna i drzwi - RAZEM\".");
    EXPECT_EQ(okno.ActiveControl(), &suma);
    EXPECT_FALSE(suma.Focused());
}

TEST_F(WalidacjaTest, FullCheckVisitsTheTabInScreenOrderByMethod)
{
    for (const bool uproszczona : {true, false}) {
        SCOPED_TRACE(uproszczona ? "simplified" : "detailed");
        TForm1& okno = Okno();
        (uproszczona ? okno.Uproszczona : okno.Dokladna)->SetChecked(true);
        const Nazwy oczekiwane = uproszczona ? Uproszczona() : Dokladna();
        for (const std::string& pole : oczekiwane) Ustaw(okno, pole, "x");
        // The other method's fields are not looked at.
        for (const std::string& pole : uproszczona ? Nazwy{"Edit277", "Edit294", "Edit281"} : Nazwy{"Edit107"})
            Ustaw(okno, pole, "x");

        EXPECT_EQ(Pola(Przejdz(okno, [&] { return okno.Walidacja().SprawdzDaneObliczen(); })), oczekiwane);
        Application->DestroyForms();
    }
}

// A number no building has stops the check at its field as a text that is no number does: the
// largest 32-bit integer in the whole-number fields, a float's largest value in the others, and
// their negatives but where a temperature may be below zero.
TEST_F(WalidacjaTest, EveryFieldRefusesAValueNoBuildingHas)
{
    const Nazwy calkowite = {"Edit13", "Edit14", "Edit83", "ComboBox1", "Edit118", "Edit119",
                             "Edit281", "Edit283", "Edit286", "Edit289"};
    auto jest = [](const Nazwy& n, const std::string& pole) { return std::find(n.begin(), n.end(), pole) != n.end(); };
    for (const bool uproszczona : {true, false}) {
        for (const bool ujemne : {false, true}) {
            SCOPED_TRACE(std::string(uproszczona ? "simplified" : "detailed") + (ujemne ? ", negative" : ""));
            TForm1& okno = Okno();
            (uproszczona ? okno.Uproszczona : okno.Dokladna)->SetChecked(true);
            const Nazwy oczekiwane = uproszczona ? Uproszczona() : Dokladna();
            for (const std::string& pole : oczekiwane)
                Ustaw(okno, pole, (ujemne ? "-" : "") + std::string(jest(calkowite, pole) ? "2147483647" : "3,4E38"));
            EXPECT_EQ(Pola(Przejdz(okno, [&] { return okno.Walidacja().SprawdzDaneObliczen(); })), oczekiwane);
            Application->DestroyForms();
        }
    }
    // Zero where E divides by it is refused; a temperature below zero is a winter's.
    TForm1& okno = Okno();
    Ustaw(okno, "Edit16", "0");
    Ustaw(okno, "Edit83", "-5");
    const Nazwy odrzucone = Pola(Przejdz(okno, [&] { return okno.Walidacja().SprawdzDaneObliczen(); }));
    EXPECT_TRUE(jest(odrzucone, "Edit16"));
    EXPECT_FALSE(jest(odrzucone, "Edit83"));
}

TEST_F(WalidacjaTest, IntegerFieldsRefuseAFraction)
{
    TForm1& okno = Okno();
    okno.Dokladna->SetChecked(true);
    for (const std::string& pole : Dokladna()) Ustaw(okno, pole, "1,5");
    // A TR is a fraction: the windows' take one they may hold.
    for (int i = 36; i <= 57; i += 3) Ustaw(okno, E(i), "0,5");
    for (int i = 184; i <= 276; i += 4) Ustaw(okno, E(i), "0,5");
    const Nazwy calkowite = {"Edit13", "Edit14", "Edit83", "ComboBox1", "Edit118", "Edit119",
                             "Edit281", "Edit283", "Edit286", "Edit289"};
    EXPECT_EQ(Pola(Przejdz(okno, [&] { return okno.Walidacja().SprawdzDaneObliczen(); })), calkowite);
}

TEST_F(WalidacjaTest, MessagesNameTheFieldByItsShortNameOrOrientation)
{
    TForm1& okno = Okno();
    for (const std::string& pole : Uproszczona()) Ustaw(okno, pole, "x");
    okno.Edyta(Edit139)->SetText("Pn");  // wall 2's short name
    okno.Edyta(Edit140)->SetText("");    // wall 3's short name left blank
    okno.Edyta(Edit162)->SetText("D1");  // roof 1's short name
    okno.Edyta(Edit185)->SetText("Balkon"); // window row 10's short name is not its name
    const auto odrzucone = Przejdz(okno, [&] { return okno.Walidacja().SprawdzDaneObliczen(); });

    const std::pair<std::string, std::string> oczekiwane[] = {
        {"Edit13", "Wartość podana w polu \"Liczba mieszkań w budynku\" jest błędna."},
        {"ComboBox1", "Wartość podana w polu \"Obliczeniowa temperatura ZEWNĘTRZNA\" jest błędna."},
        {"Edit17", "Wartość podana w polu \"Pole powierzchni - ściany zewnętrzne - 1\" jest błędna."},
        {"Edit20", "Wartość podana w polu \"Współczynnik U - ściany zewnętrzne - Pn\" jest błędna."},
        {"Edit21", "Wartość podana w polu \"Pole powierzchni - ściany zewnętrzne - \" jest błędna."},
        {"Edit34", "Wartość podana w polu \"Pole powierzchni - okna i drzwi - S\" jest błędna."},
        {"Edit36", "Wartość podana w polu \"Współczynnik TR - okna i drzwi - S\" jest błędna."},
        {"Edit182", "Wartość podana w polu \"Pole powierzchni - okna i drzwi - S\" jest błędna."},
        {"Edit187", "Wartość podana w polu \"Współczynnik U - okna i drzwi - W\" jest błędna."},
        {"Edit276", "Wartość podana w polu \"Współczynnik TR - okna i drzwi - S-E\" jest błędna."},
        {"Edit118", "Wartość podana w polu \"Obliczeniowa temperatura ZEWNĘTRZNA na poddaszu nieogrzewanym\" jest błędna."},
        {"Edit60", "Wartość podana w polu \"Współczynnik U - dach / stropodach / taras - D1\" jest błędna."},
        {"Edit157", "Wartość podana w polu \"Współczynnik U - ściany oddzielajace pomieszczenia ogrzewane od nieogrzewanych - 2\" jest błędna."},
        {"Edit67", "Wartość podana w polu \"Pole powierzchni - podłoga na gruncie w pomieszczeniach ogrzewanych w piwnicy - II strefa\" jest błędna."},
        {"Edit161", "Wartość podana w polu \"Współczynnik U - ściany pomieszczeń ogrzewanych w piwnicy stykające się z gruntem - 3\" jest błędna."},
        {"Edit72", "Wartość podana w polu \"Współczynnik U - strop nad przejazdem\" jest błędna."},
        {"Edit82", "Wartość podana w polu \"Wymiana powietrza w pomieszczeniach użytkowanych POWYŻEJ 12 h/dobę\" jest błędna."},
        {"Edit107", "Wartość podana w polu \"Zyski ciepła w stosunku do wymagań normowych\" jest błędna."},
    };
    for (const auto& [pole, komunikat] : oczekiwane) {
        SCOPED_TRACE(pole);
        const auto it = std::find_if(odrzucone.begin(), odrzucone.end(), [&](const Odrzucenie& o) { return o.pole == pole; });
        ASSERT_NE(it, odrzucone.end());
        EXPECT_EQ(it->komunikat, komunikat);
    }
}

TEST_F(WalidacjaTest, EmptyOptionalFieldsAreFilledWithZeroAndTheTotalsStillPass)
{
    TForm1& okno = Okno();
    for (NazwaEdycji pole : {Edit13, Edit14, Edit15, Edit16}) okno.Edyta(pole)->SetText("1");
    for (int i = 17; i <= 32; ++i) PoNazwie<TEdit>(okno, E(i))->SetText("");

    EXPECT_TRUE(okno.Walidacja().SprawdzDaneObliczen());
    EXPECT_TRUE(services.messages->takeShown().empty());
    for (int i = 17; i <= 32; ++i) EXPECT_EQ(PoNazwie<TEdit>(okno, E(i))->Text(), "0") << E(i);
    EXPECT_EQ(okno.Edyta(Edit33)->Text(), "0,00");
    EXPECT_EQ(okno.Edyta(Edit107)->Text(), "100");
}

TEST_F(WalidacjaTest, TheStationIsCheckedBetweenTheTemperaturesAndTheWalls)
{
    TForm1& okno = Okno();
    for (NazwaEdycji pole : {Edit13, Edit14, Edit15, Edit16}) okno.Edyta(pole)->SetText("1");
    okno.Lista(ComboBox2)->SetText("");
    okno.Edyta(Edit17)->SetText("x");
    okno.Lista(ComboBox1)->SetText("x");
    services.messages->takeShown();

    EXPECT_FALSE(okno.Walidacja().SprawdzDaneObliczen());
    auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Wartość podana w polu \"Obliczeniowa temperatura ZEWNĘTRZNA\" jest błędna.");

    okno.Lista(ComboBox1)->SetText("-20");
    EXPECT_FALSE(okno.Walidacja().SprawdzDaneObliczen());
    shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Nie podałeś nazwy stacji meteorologicznej!");
    EXPECT_EQ(okno.Edyta(Edit17)->Text(), "x");

    EXPECT_FALSE(okno.Walidacja().SprawdzDanePrzegrod());
    EXPECT_EQ(services.messages->takeShown().at(0).text, "Nie podałeś nazwy stacji meteorologicznej!");
}

TEST_F(WalidacjaTest, PartitionCheckVisitsOnlyWhatTheOptimisationReads)
{
    TForm1& okno = Okno();
    for (const std::string& pole : Dokladna()) Ustaw(okno, pole, "x");
    okno.Edyta(Edit33)->SetText("");
    okno.Edyta(Edit58)->SetText("");
    EXPECT_EQ(Pola(Przejdz(okno, [&] { return okno.Walidacja().SprawdzDanePrzegrod(); })), Przegrody());
}

TEST_F(WalidacjaTest, PartitionCheckFillsEmptyAreasWithOneAndUValuesWithZeroAndAFullCheckKeepsThem)
{
    TForm1& okno = Okno();
    for (NazwaEdycji pole : {Edit13, Edit14, Edit15, Edit16}) okno.Edyta(pole)->SetText("1");
    for (const std::string& pole : Przegrody()) {
        if (pole == "Edit83" || pole == "ComboBox1") continue;
        WpiszWPole(okno, pole, "");
    }
    okno.Edyta(Edit36)->SetText("");  // TR is not read by the optimisation

    EXPECT_TRUE(okno.Walidacja().SprawdzDanePrzegrod());
    for (NazwaEdycji pole : {Edit17, Edit34, Edit182, Edit59, Edit65, Edit71})
        EXPECT_EQ(okno.Edyta(pole)->Text(), "1") << TekstNazwy(pole);
    for (NazwaEdycji pole : {Edit18, Edit35, Edit183, Edit60, Edit66, Edit72, Edit118})
        EXPECT_EQ(okno.Edyta(pole)->Text(), "0") << TekstNazwy(pole);
    EXPECT_EQ(okno.Edyta(Edit36)->Text(), "");

    EXPECT_TRUE(okno.Walidacja().SprawdzDaneObliczen());
    EXPECT_EQ(okno.Edyta(Edit17)->Text(), "1");
    EXPECT_EQ(okno.Edyta(Edit36)->Text(), "0");
}

} // namespace
} // namespace orvik::test
