// The area calculator's window and its two dialogs, driven as the user drives them while the
// window is open.
#include "support/OknoTest.h"

#include "PolaWPamieci.h"

#include "auxiliary/dane/ModelPowierzchni.h"
#include "auxiliary/okna/ORVIK_F.h"
#include "auxiliary/okna/ORVIK_F_ok.h"
#include "auxiliary/okna/ORVIK_F_sc.h"
#include "auxiliary/dane/ProjektF.h"
#include "auxiliary/okna/velu6.h"
#include "support/Watchdog.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <functional>
#include <sstream>

namespace orvik::test {
namespace {

namespace f = orvik_f;
using Strings = std::vector<std::string>;

const std::string Zapisany = "ORVIK - zapis projektu | Projekt został pomyślnie zapisany do pliku.";
const std::string NieZapisany = "ORVIK - zapis projektu | Próba zapisania projektu do pliku zakończyła się niepowodzeniem.";
const std::string PytanieNowy = "ORVIK - Zapis projektu | Czy chcesz zapisać projekt do pliku?";

class KalkulatorPowierzchniTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        Form29 = Application->CreateForm<TForm29>(std::make_unique<PolaWPamieci>());
        Form31 = Application->CreateForm<TForm31>();
        Form32 = Application->CreateForm<TForm32>();
        Form6 = Application->CreateForm<TForm6>();
        Application->CreateForm<TForm>("Form33");
        Application->SetModalPump([this](TForm& okno) {
            auto& dzialania = &okno == Form29 ? wOknie : wDialogu;
            auto wykonaj = std::exchange(dzialania, nullptr);
            if (wykonaj) wykonaj(okno);
            if (okno.ModalResult() == mrNone) okno.Close();
        });
    }

    void TearDown() override
    {
        Form29 = nullptr;
        Form31 = nullptr;
        Form32 = nullptr;
        Form6 = nullptr;
        OknoTest::TearDown();
    }

    // Opens the calculator, runs the actions in it and closes it.
    void WOknie(std::function<void()> dzialania)
    {
        wOknie = [dzialania](TForm&) { dzialania(); };
        Form29->ShowModal();
    }

    template <KlasaKontrolki K> auto* K29(NazwaKontrolki<K> nazwa) { return Kontrolka(*Form29, nazwa); }

    void Menu(const std::string& nazwa) { static_cast<TMenuItem*>(Form29->FindComponent(nazwa))->UserClick(); }

    void DodajSciane(const std::string& typ, const std::string& h, const std::string& b, int orientacja = 1)
    {
        K29(f::ComboBox1)->SetText(typ);
        K29(f::Edit2)->SetText(h);
        K29(f::Edit3)->SetText(b);
        K29(f::ComboBox2)->SetItemIndex(orientacja);
        K29(f::BitBtn1)->UserClick();
    }

    void WybierzSciane(int wiersz) { K29(f::StringGrid1)->UserSelectCell(0, wiersz); }

    void DodajOtwor(const std::string& typ, const std::string& h, const std::string& b, const std::string& n,
                    bool drzwi = false)
    {
        K29(f::Edit8)->SetText(typ);
        K29(f::Edit1)->SetText(h);
        K29(f::Edit4)->SetText(b);
        K29(f::Edit5)->SetText(n);
        K29(f::CheckBox1)->SetChecked(drzwi);
        K29(f::Edit6)->SetText("1,3");
        K29(f::Edit7)->SetText("0,64");
        K29(f::BitBtn3)->UserClick();
    }

    // Two walls, the first with a window and a door.
    void Przyklad()
    {
        DodajSciane("A", "2,7", "10");
        WybierzSciane(0);
        DodajOtwor("O1", "1,5", "1,2", "3");
        DodajOtwor("D1", "2", "0,9", "1", true);
        DodajSciane("B", "2,7", "8", 3);
    }

    Strings Kolumna(NazwaKontrolki<KlasaKontrolki::Siatka> siatka, int kolumna, int wierszy)
    {
        Strings komorki;
        for (int w = 0; w < wierszy; ++w) komorki.push_back(K29(siatka)->Cells(kolumna, w));
        return komorki;
    }

    Strings Pokazane()
    {
        Strings wynik;
        for (const auto& k : services.messages->takeShown()) wynik.push_back(k.caption + " | " + k.text);
        return wynik;
    }

    std::function<void(TForm&)> wOknie;
    std::function<void(TForm&)> wDialogu;
};

TEST_F(KalkulatorPowierzchniTest, ListsWallsAndTheOpeningsOfTheSelectedWall)
{
    WOknie([&] {
        Przyklad();
        EXPECT_EQ(Kolumna(f::StringGrid1, 0, 3), (Strings{"A", "B", ""}));
        EXPECT_EQ(Kolumna(f::StringGrid1, 3, 2), (Strings{"S", "N"}));
        EXPECT_EQ(Kolumna(f::StringGrid2, 0, 3), (Strings{"O1", "D1", ""}));
        EXPECT_EQ(Kolumna(f::StringGrid2, 4, 2), (Strings{"NIE", "TAK"}));
        EXPECT_EQ(Kolumna(f::StringGrid6, 0, 3), (Strings{"O1", "D1", ""}));
        WybierzSciane(1);
        EXPECT_EQ(K29(f::StringGrid2)->Cells(0, 0), "");
        EXPECT_EQ(K29(f::ComboBox1)->Items().Count(), 2);
        // A wall type differing only in case is not offered twice.
        DodajSciane("a", "1", "1");
        EXPECT_EQ(K29(f::ComboBox1)->Items().Count(), 2);
        // Type names take ten characters.
        K29(f::ComboBox1)->UserType("ŚCIANA SZCZYTOWA");
        EXPECT_EQ(K29(f::ComboBox1)->Text(), "ŚCIANA SZC");
        K29(f::Edit8)->UserType("OKNO DACHOWE");
        EXPECT_EQ(K29(f::Edit8)->Text(), "OKNO DACHO");
    });
    EXPECT_EQ(Pokazane(), Strings{});
}

TEST_F(KalkulatorPowierzchniTest, RefusesThe101stWallAndThe51stOpeningOfAWall)
{
    WOknie([&] {
        for (int i = 0; i < 100; ++i) DodajSciane("S" + std::to_string(i), "1", "1");
        DodajSciane("X", "1", "1");
        EXPECT_EQ(kontroler->LiczbaScian(), 100);
        EXPECT_EQ(K29(f::StringGrid1)->Cells(0, 99), "S99");
        WybierzSciane(0);
        for (int i = 0; i < 51; ++i) DodajOtwor("O", "1", "1", "1");
        EXPECT_EQ(kontroler->LiczbaOtworow(0), 50);
        WybierzSciane(1);
        DodajOtwor("O", "1", "1", "1");
        EXPECT_EQ(kontroler->LiczbaOtworow(1), 1);
    });
    EXPECT_EQ(Pokazane(), (Strings{"ORVIK | Wprowadziłeś już 100 ścian.", "ORVIK | Wprowadziłeś już 50 okien i drzwi."}));
}

// A dimension or count no building has is refused as typed, with the message of its field and the
// focus on it; nothing of it reaches the lists or the results.
TEST_F(KalkulatorPowierzchniTest, AValueNoBuildingHasIsRefusedWithItsFieldFocused)
{
    const std::string sciana = "ORVIK - Błąd | Błędna wartość w polu wysokość lub szerokość.";
    const std::string otwor = "ORVIK - Błąd | Błędna wartość w polu wysokość, szerokość lub ilość.";
    WOknie([&] {
        Przyklad();
        const struct {
            const char* h;
            const char* b;
            NazwaKontrolki<KlasaKontrolki::Edycja> fokus;
        } zleSciany[] = {{"-1", "10", f::Edit2}, {"0", "10", f::Edit2}, {"2,7", "-10", f::Edit3}, {"2,7", "1E39", f::Edit3}};
        for (const auto& z : zleSciany) {
            SCOPED_TRACE(std::string(z.h) + " " + z.b);
            DodajSciane("C", z.h, z.b);
            EXPECT_EQ(Pokazane(), Strings{sciana});
            EXPECT_EQ(Form29->ActiveControl(), K29(z.fokus));
        }
        EXPECT_EQ(kontroler->LiczbaScian(), 2);

        const struct {
            const char* h;
            const char* b;
            const char* n;
            const char* u;
            const char* tr;
            std::string komunikat;
            NazwaKontrolki<KlasaKontrolki::Edycja> fokus;
        } zleOtwory[] = {
            {"-1,5", "1,2", "1", "1,3", "0,64", otwor, f::Edit1},
            {"1,5", "0", "1", "1,3", "0,64", otwor, f::Edit4},
            {"1,5", "1,2", "-5", "1,3", "0,64", otwor, f::Edit5},
            {"1,5", "1,2", "0", "1,3", "0,64", otwor, f::Edit5},
            // U and TR do not save a bad dimension.
            {"1,5", "1E39", "1", "brak", "brak", otwor, f::Edit4},
        };
        WybierzSciane(1);
        for (const auto& z : zleOtwory) {
            SCOPED_TRACE(z.komunikat + " " + z.h + " " + z.b + " " + z.n + " " + z.u + " " + z.tr);
            K29(f::Edit8)->SetText("X" + std::string(z.n));
            K29(f::Edit1)->SetText(z.h);
            K29(f::Edit4)->SetText(z.b);
            K29(f::Edit5)->SetText(z.n);
            K29(f::Edit6)->SetText(z.u);
            K29(f::Edit7)->SetText(z.tr);
            K29(f::BitBtn3)->UserClick();
            EXPECT_EQ(Pokazane(), Strings{z.komunikat});
            EXPECT_EQ(Form29->ActiveControl(), K29(z.fokus));
        }
        EXPECT_EQ(kontroler->LiczbaOtworow(1), 0);

        // The results hold only what was taken: no negative area or count, no NaN.
        Menu("Oblicz1");
        EXPECT_EQ(Pokazane(), Strings{});
        EXPECT_EQ(K29(f::Label12)->Caption(), "41,40");
        EXPECT_EQ(K29(f::Label14)->Caption(), "3");
        EXPECT_EQ(Kolumna(f::StringGrid5, 3, 2), (Strings{"1,30", ""}));
    });
}

// U and TR are texts: a door of U "brak" and a window of a U no opening has are taken as typed,
// counted in every table, and grouped by their texts.
TEST_F(KalkulatorPowierzchniTest, OpeningsOfAnyUAndTRCountInTheTables)
{
    WOknie([&] {
        DodajSciane("A", "2,7", "10");
        WybierzSciane(0);
        const struct {
            const char* typ;
            const char* n;
            bool drzwi;
            const char* u;
            const char* tr;
        } otwory[] = {{"D1", "1", true, "brak", ""}, {"D2", "2", true, "brak", ""}, {"O1", "3", false, "99", "brak"}};
        for (const auto& o : otwory) {
            K29(f::Edit8)->SetText(o.typ);
            K29(f::Edit1)->SetText("2");
            K29(f::Edit4)->SetText("1");
            K29(f::Edit5)->SetText(o.n);
            K29(f::CheckBox1)->SetChecked(o.drzwi);
            K29(f::Edit6)->SetText(o.u);
            K29(f::Edit7)->SetText(o.tr);
            K29(f::BitBtn3)->UserClick();
        }
        EXPECT_EQ(Kolumna(f::StringGrid2, 5, 4), (Strings{"brak", "brak", "99,00", ""}));
        EXPECT_EQ(Kolumna(f::StringGrid2, 6, 3), (Strings{"", "", "brak"}));
        Menu("Oblicz1");
        EXPECT_EQ(Kolumna(f::StringGrid8, 1, 3), (Strings{"D1", "D2", ""}));
        EXPECT_EQ(K29(f::Label21)->Caption(), "3");
        EXPECT_EQ(K29(f::Label22)->Caption(), "6,00");
        EXPECT_EQ(Kolumna(f::StringGrid4, 3, 2), (Strings{"brak", ""}));
        EXPECT_EQ(K29(f::Label29)->Caption(), "6,00");
        EXPECT_EQ(Kolumna(f::StringGrid5, 3, 1), (Strings{"99,00"}));
        EXPECT_EQ(Kolumna(f::StringGrid5, 4, 1), (Strings{"brak"}));
        EXPECT_EQ(K29(f::Label26)->Caption(), "6,00");
        EXPECT_EQ(K29(f::Label11)->Caption(), "12,00");
    });
    EXPECT_EQ(Pokazane(), Strings{});
}

TEST_F(KalkulatorPowierzchniTest, RefusedOpeningsKeepTheTypeTheyCreated)
{
    WOknie([&] {
        Przyklad();
        WybierzSciane(1);
        DodajOtwor("O1", "1,5", "1,3", "1");
        DodajOtwor("O2", "1", "1", "2,5");
        DodajOtwor("O1", "1,50", "1,20", "1");
        EXPECT_EQ(Kolumna(f::StringGrid2, 0, 2), (Strings{"O1", ""}));
        EXPECT_EQ(Kolumna(f::StringGrid6, 0, 4), (Strings{"O1", "D1", "O2", ""}));
    });
    EXPECT_EQ(Pokazane(),
              (Strings{"ORVIK - Akcja anulowana | Istniejący typ okien/drzwi o podanej nazwie różni się wymiarami.",
                       "ORVIK - Błąd | Błędna wartość w polu wysokość, szerokość lub ilość."}));
}

TEST_F(KalkulatorPowierzchniTest, DeletesAfterAskingAndTheOpeningsFollowTheSelectedWall)
{
    WOknie([&] {
        Przyklad();
        WybierzSciane(1);
        DodajOtwor("O3", "1", "1", "1");
        WybierzSciane(0);
        K29(f::StringGrid2)->UserSelectCell(0, 1);
        services.messages->queueAnswer(MsgResult::No);
        K29(f::BitBtn4)->UserClick();
        services.messages->queueAnswer(MsgResult::Yes);
        K29(f::BitBtn4)->UserClick();
        EXPECT_EQ(Kolumna(f::StringGrid2, 0, 2), (Strings{"O1", ""}));
        // The door's type stays offered.
        EXPECT_EQ(K29(f::StringGrid6)->Cells(0, 1), "D1");

        services.messages->queueAnswer(MsgResult::Yes);
        K29(f::BitBtn2)->UserClick();
        EXPECT_EQ(Kolumna(f::StringGrid1, 0, 2), (Strings{"B", ""}));
        EXPECT_EQ(Kolumna(f::StringGrid2, 0, 2), (Strings{"O3", ""}));

        // An empty row: nothing to delete, nothing asked.
        WybierzSciane(5);
        K29(f::BitBtn2)->UserClick();
        K29(f::BitBtn4)->UserClick();
        EXPECT_EQ(kontroler->LiczbaScian(), 1);
    });
    EXPECT_EQ(Pokazane(), (Strings{"ORVIK | Czy na pewno chcesz usunąć zaznaczone okno/drzwi?",
                                   "ORVIK | Czy na pewno chcesz usunąć zaznaczone okno/drzwi?",
                                   "ORVIK | Czy na pewno chcesz usunąć zaznaczoną ścianę?"}));
}

TEST_F(KalkulatorPowierzchniTest, TheTypePanelOffersTheTypesAndFillsTheOpeningFields)
{
    WOknie([&] {
        K29(f::Edit8)->SetFocus();
        EXPECT_FALSE(K29(f::PanelTypy)->Visible());
        Przyklad();
        K29(f::Edit5)->SetFocus();
        K29(f::Edit8)->SetFocus();
        EXPECT_TRUE(K29(f::PanelTypy)->Visible());
        K29(f::StringGrid6)->UserSelectCell(0, 1);
        EXPECT_FALSE(K29(f::PanelTypy)->Visible());
        EXPECT_EQ(K29(f::Edit8)->Text(), "D1");
        EXPECT_EQ(K29(f::Edit1)->Text(), "2,00");
        EXPECT_EQ(K29(f::Edit4)->Text(), "0,90");

        K29(f::Edit8)->SetFocus();
        K29(f::Edit5)->SetFocus();
        EXPECT_FALSE(K29(f::PanelTypy)->Visible());
        K29(f::Edit6)->SetFocus();
        EXPECT_TRUE(K29(f::PanelU)->Visible());
        K29(f::Edit7)->SetFocus();
        EXPECT_FALSE(K29(f::PanelU)->Visible());
        EXPECT_TRUE(K29(f::PanelTR)->Visible());
        K29(f::Edit5)->SetFocus();
        EXPECT_FALSE(K29(f::PanelTR)->Visible());
    });
}

TEST_F(KalkulatorPowierzchniTest, ComputesTheResultsIntoTheTabsAndTheTotals)
{
    WOknie([&] {
        Przyklad();
        Menu("Oblicz1");
        EXPECT_EQ(Kolumna(f::StringGrid3, 4, 3), (Strings{"19,80", "21,60", ""}));
        EXPECT_EQ(K29(f::Label10)->Caption(), "48,60");
        EXPECT_EQ(K29(f::Label12)->Caption(), "41,40");
        EXPECT_EQ(K29(f::Label14)->Caption(), "3");
        EXPECT_EQ(K29(f::Label21)->Caption(), "1");
        EXPECT_EQ(K29(f::Label26)->Caption(), "5,40");
        EXPECT_EQ(K29(f::Label29)->Caption(), "1,80");
        EXPECT_EQ(K29(f::StringGrid4)->Cells(4, 0), "0,64");

        // A wall smaller than its openings: the results stay, the message tells.
        WybierzSciane(1);
        DodajOtwor("O1", "1,5", "1,2", "40");
        Menu("Oblicz1");
        EXPECT_EQ(K29(f::Label12)->Caption(), "-30,60");
    });
    EXPECT_EQ(Pokazane(), Strings{"ORVIK - Błąd | Powierzchnia okien i drzwi jest większa od powierzchni ścian!"});
}

TEST_F(KalkulatorPowierzchniTest, TheDialogsEditTheSelectedRowAndCloseAlsoAfterARefusal)
{
    WOknie([&] {
        Przyklad();
        DodajOtwor("O2", "1", "0,5", "1");
        WybierzSciane(0);
        K29(f::StringGrid2)->UserSelectCell(0, 0);
        wDialogu = [](TForm&) {
            namespace ok = orvik_f_ok;
            EXPECT_EQ(Kontrolka(*Form32, ok::ComboBox1)->Text(), "O1");
            Kontrolka(*Form32, ok::ComboBox1)->UserChoose(2);
            EXPECT_EQ(Kontrolka(*Form32, ok::Edit2)->Text(), "1,00");
            EXPECT_EQ(Kontrolka(*Form32, ok::Edit3)->Text(), "0,50");
            Kontrolka(*Form32, ok::Edit1)->SetText("4");
            Kontrolka(*Form32, ok::BitBtn1)->UserClick();
        };
        K29(f::StringGrid2)->UserDblClick();
        EXPECT_EQ(Kolumna(f::StringGrid2, 0, 1), Strings{"O2"});
        EXPECT_EQ(K29(f::StringGrid2)->Cells(3, 0), "4");
        EXPECT_EQ(K29(f::StringGrid2)->Cells(2, 0), "0,50");

        wDialogu = [](TForm&) {
            Kontrolka(*Form32, orvik_f_ok::Edit1)->SetText("x");
            Kontrolka(*Form32, orvik_f_ok::BitBtn1)->UserClick();
        };
        K29(f::StringGrid2)->UserDblClick();
        EXPECT_FALSE(Form32->Visible());
        EXPECT_EQ(K29(f::StringGrid2)->Cells(3, 0), "4");

        WybierzSciane(1);
        wDialogu = [](TForm&) {
            namespace sc = orvik_f_sc;
            EXPECT_EQ(Kontrolka(*Form31, sc::ComboBox1)->Items().Count(), 2);
            EXPECT_EQ(Kontrolka(*Form31, sc::ComboBox2)->ItemIndex(), 3);
            Kontrolka(*Form31, sc::ComboBox1)->SetText("C");
            Kontrolka(*Form31, sc::Edit3)->SetText("abc");
            Kontrolka(*Form31, sc::BitBtn1)->UserClick();
        };
        K29(f::StringGrid1)->UserDblClick();
        EXPECT_FALSE(Form31->Visible());
        EXPECT_EQ(K29(f::StringGrid1)->Cells(0, 1), "B");
        // Refused or not, the typed name is offered from now on.
        EXPECT_EQ(K29(f::ComboBox1)->Items().Count(), 3);

        wDialogu = [](TForm&) {
            Kontrolka(*Form31, orvik_f_sc::Edit3)->SetText("9,5");
            Kontrolka(*Form31, orvik_f_sc::BitBtn1)->UserClick();
        };
        K29(f::StringGrid1)->UserDblClick();
        // Back from the dialog, the calculation is the same one.
        EXPECT_EQ(Kolumna(f::StringGrid1, 2, 2), (Strings{"10,00", "9,50"}));
        EXPECT_EQ(kontroler->LiczbaOtworow(0), 3);
    });
    EXPECT_EQ(Pokazane(), (Strings{"ORVIK - Błąd | Błędna wartość w polu wysokość, szerokość lub ilość.",
                                   "ORVIK - Błąd | Błędna wartość w polu wysokość lub szerokość."}));
}

struct PrzypadekNowego {
    const char* nazwa;
    MsgResult odpowiedz;
    std::string plik; // typed into the save dialog after Yes; "" cancels it
    bool pusto;
    Strings komunikaty;
};

TEST_F(KalkulatorPowierzchniTest, NewEmptiesTheWindowOnlyOnceTheCalculationIsSavedOrGivenUp)
{
    const std::string brakFolderu = (folder / "brak" / "p.okf").string();
    const PrzypadekNowego przypadki[] = {
        {"cancel", MsgResult::Cancel, "", false, {PytanieNowy}},
        {"no", MsgResult::No, "", true, {PytanieNowy}},
        {"yes, dialog cancelled", MsgResult::Yes, "", false, {PytanieNowy}},
        {"yes, saved", MsgResult::Yes, (folder / "p.okf").string(), true, {PytanieNowy, Zapisany}},
        {"yes, save failed", MsgResult::Yes, brakFolderu, false, {PytanieNowy, NieZapisany}},
    };
    for (const PrzypadekNowego& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        WOknie([&] {
            Przyklad();
            Menu("Oblicz1");
            services.messages->queueAnswer(p.odpowiedz);
            if (p.odpowiedz == MsgResult::Yes) services.files->queuePath(p.plik);
            Menu("Nowy1");
            EXPECT_EQ(K29(f::StringGrid1)->Cells(0, 0), p.pusto ? "" : "A");
            EXPECT_EQ(K29(f::Label10)->Caption(), p.pusto ? "" : "48,60");
            EXPECT_EQ(kontroler->LiczbaScian(), p.pusto ? 0 : 2);
            EXPECT_EQ(K29(f::StringGrid6)->Cells(0, 0), p.pusto ? "" : "O1");
        });
        EXPECT_EQ(Pokazane(), p.komunikaty);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "p.okf"));
}

TEST_F(KalkulatorPowierzchniTest, SavesAndOpensThroughItsDialogs)
{
    const std::string plik = (folder / "sciany").string();
    WOknie([&] {
        Przyklad();
        services.files->queuePath(plik);
        Menu("Zapisz1");
        Menu("Oblicz1");
        services.files->queuePath(plik + ".okf");
        Menu("Otwrz1");
        EXPECT_EQ(Kolumna(f::StringGrid1, 0, 3), (Strings{"A", "B", ""}));
        EXPECT_EQ(Kolumna(f::StringGrid2, 0, 3), (Strings{"O1", "D1", ""}));
        EXPECT_EQ(Kolumna(f::StringGrid6, 0, 3), (Strings{"O1", "D1", ""}));
        EXPECT_EQ(K29(f::ComboBox1)->Items().Count(), 2);
        EXPECT_EQ(K29(f::StringGrid3)->Cells(1, 0), "");
        EXPECT_EQ(K29(f::Label10)->Caption(), "");
        // A cancelled dialog changes nothing.
        Menu("Otwrz1");
        EXPECT_EQ(kontroler->LiczbaScian(), 2);
    });
    EXPECT_EQ(Pokazane(), (Strings{Zapisany, "ORVIK - odczyt projektu | Projekt został pomyślnie odczytany z pliku."}));
    const auto& pytania = services.files->asked();
    ASSERT_EQ(pytania.size(), 3u);
    EXPECT_EQ(pytania[0].title, "ORVIK F - zapisz projekt do pliku");
    EXPECT_EQ(pytania[1].title, "ORVIK F - otwórz projekt z pliku");
    for (const FileDialogOptions& o : pytania) {
        EXPECT_EQ(o.filter, "ORVIK F Projekt (*.okf)|*.okf");
        EXPECT_EQ(o.defaultExt, "okf");
    }
}

// A damaged file is refused with the reader's one message before anything on screen changes; a
// file with a CR alone at each line end reads as the same calculation.
TEST_F(KalkulatorPowierzchniTest, ADamagedFileLeavesTheCalculationOnScreen)
{
    const std::string zapisany = (folder / "dobry.okf").string();
    const std::string zly = (folder / "zly.okf").string();
    WOknie([&] {
        Przyklad();
        services.files->queuePath(zapisany);
        Menu("Zapisz1");
        std::string tekst;
        {
            std::ifstream in(zapisany, std::ios::binary);
            tekst.assign(std::istreambuf_iterator<char>(in), {});
        }
        const auto zamien = [&](const std::string& co, const std::string& na) {
            std::string t = tekst;
            t.replace(t.find(co), co.size(), na);
            return t;
        };
        const std::string zlePliki[] = {
            zamien("\r\n2,70000004768372\r\n", "\r\n1E20\r\n"),
            zamien("\r\n0,899999976158142\r\n</typ", "\r\n1E39\r\n</typ"),
            zamien("\r\n10\r\nS\r\n", "\r\n10\r\nPOŁUDNIE\r\n"),
            tekst.substr(0, tekst.size() / 3),
        };
        Menu("Oblicz1");
        const Strings sciany = Kolumna(f::StringGrid1, 0, 3), wyniki = Kolumna(f::StringGrid3, 4, 3);
        Pokazane();
        for (const std::string& plik : zlePliki) {
            std::ofstream(zly, std::ios::binary | std::ios::trunc) << plik;
            services.files->queuePath(zly);
            Menu("Otwrz1");
            EXPECT_EQ(Pokazane(), Strings{"ORVIK - odczyt projektu | Próba odczytania projektu z pliku zakończyła się niepowodzeniem."});
            EXPECT_EQ(Kolumna(f::StringGrid1, 0, 3), sciany);
            EXPECT_EQ(Kolumna(f::StringGrid3, 4, 3), wyniki);
            EXPECT_EQ(kontroler->LiczbaScian(), 2);
        }
        std::string samCR = tekst;
        samCR.erase(std::remove(samCR.begin(), samCR.end(), '\n'), samCR.end());
        std::ofstream(zly, std::ios::binary | std::ios::trunc) << samCR;
        services.files->queuePath(zly);
        Menu("Otwrz1");
        EXPECT_EQ(Pokazane(), Strings{"ORVIK - odczyt projektu | Projekt został pomyślnie odczytany z pliku."});
        EXPECT_EQ(Kolumna(f::StringGrid1, 0, 3), (Strings{"A", "B", ""}));
        EXPECT_EQ(TekstProjektuF(*kontroler), tekst);
    });
}

// A file beyond the limits of typing (101 walls, 51 openings on a wall) shows wholly, the lists
// growing to hold it; "Oblicz" and "Zapisz" take every row, while the add commands keep their
// limits. The next opening of the window starts empty, with the lists' own rows.
TEST_F(KalkulatorPowierzchniTest, AFileBeyondTheLimitsShowsComputesAndSavesWhollyAndTheNextOpeningStartsEmpty)
{
    TKontroler model;
    for (int i = 0; i <= LimitScian; ++i) model.DodajSciane("S" + std::to_string(i), "1", "1", "S");
    for (int j = 0; j <= LimitOtworow; ++j) model.DodajOtwor(0, "O" + std::to_string(j), "1", "1", "1", false, "", "");
    const std::filesystem::path duzy = folder / "duzy.okf", zapisany = folder / "zapisany.okf";
    ASSERT_TRUE(ZapiszProjektF(duzy, model));
    Pokazane();
    const auto bajty = [](const std::filesystem::path& plik) {
        std::ifstream in(plik, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    WOknie([&] {
        services.files->queuePath(duzy.string());
        Menu("Otwrz1");
        EXPECT_EQ(K29(f::StringGrid1)->RowCount(), 101);
        EXPECT_EQ(K29(f::StringGrid1)->Cells(0, 100), "S100");
        EXPECT_EQ(K29(f::StringGrid2)->RowCount(), 51);
        EXPECT_EQ(K29(f::StringGrid2)->Cells(0, 50), "O50");
        EXPECT_EQ(K29(f::ComboBox1)->Items().Count(), 101);
        Menu("Oblicz1");
        EXPECT_EQ(K29(f::StringGrid3)->Cells(0, 100), "101");
        EXPECT_EQ(K29(f::Label10)->Caption(), "101,00");
        EXPECT_EQ(K29(f::StringGrid7)->Cells(1, 50), "O50");
        EXPECT_EQ(K29(f::Label14)->Caption(), "51");
        services.files->queuePath(zapisany.string());
        Menu("Zapisz1");
        EXPECT_EQ(bajty(zapisany), bajty(duzy));

        DodajSciane("X", "1", "1");
        WybierzSciane(0);
        DodajOtwor("O", "1", "1", "1");
        EXPECT_EQ(kontroler->LiczbaScian(), 101);
        EXPECT_EQ(kontroler->LiczbaOtworow(0), 51);
        EXPECT_EQ(K29(f::StringGrid1)->Cells(0, 100), "S100");
    });
    EXPECT_EQ(Pokazane(), (Strings{"ORVIK - odczyt projektu | Projekt został pomyślnie odczytany z pliku.", Zapisany,
                                   "ORVIK | Wprowadziłeś już 100 ścian.", "ORVIK | Wprowadziłeś już 50 okien i drzwi."}));
    WOknie([&] {
        EXPECT_EQ(K29(f::StringGrid1)->RowCount(), 100);
        EXPECT_EQ(K29(f::StringGrid2)->RowCount(), 50);
        EXPECT_EQ(K29(f::StringGrid3)->RowCount(), 50);
        EXPECT_EQ(K29(f::StringGrid1)->Cells(0, 0), "");
        EXPECT_EQ(K29(f::PageControl1)->ActivePageIndex(), 0);
    });
}

// A file near the bound a file has to fit (40 000 walls of their own types, 20 000 openings on a
// wall) opens, computes and saves in a moment, not in minutes (a time limit ends a regression).
TEST_F(KalkulatorPowierzchniTest, AFileNearTheBoundOpensComputesAndSavesInAMoment)
{
    using namespace std::chrono_literals;
    TKontroler model;
    for (int i = 0; i < 40000; ++i) model.DodajSciane("S" + std::to_string(i), "1", "1", "S");
    for (int j = 0; j < 20000; ++j) model.DodajOtwor(0, "O" + std::to_string(j), "1", "1", "1", false, "", "");
    const std::filesystem::path duzy = folder / "duzy.okf";
    ASSERT_TRUE(ZapiszProjektF(duzy, model));
    Pokazane();
    WOknie([&] {
        const Watchdog limit("opening, computing and saving 40 000 walls", 60s);
        services.files->queuePath(duzy.string());
        Menu("Otwrz1");
        Menu("Oblicz1");
        services.files->queuePath((folder / "zapisany.okf").string());
        Menu("Zapisz1");
        EXPECT_EQ(K29(f::StringGrid1)->Cells(0, 39999), "S39999");
        EXPECT_EQ(K29(f::ComboBox1)->Items().Count(), 40000);
        EXPECT_EQ(K29(f::StringGrid3)->Cells(0, 39999), "40000");
        EXPECT_EQ(K29(f::StringGrid7)->Cells(1, 19999), "O19999");
    });
    EXPECT_EQ(Pokazane(), (Strings{"ORVIK - odczyt projektu | Projekt został pomyślnie odczytany z pliku.", Zapisany}));
}

TEST_F(KalkulatorPowierzchniTest, MenuCommandsReachHelpPrinterPrintoutAndAbout)
{
    TForm* wydruk = Application->FindForm("Form33");
    Strings otwarte;
    WOknie([&] {
        Przyklad();
        wDialogu = [&](TForm& okno) { otwarte.push_back(okno.Name()); };
        Menu("Wyniki1");
        wDialogu = [&](TForm& okno) { otwarte.push_back(okno.Name()); };
        Menu("Oprogramie1");
        Menu("Pomoc2");
        EXPECT_EQ(Pokazane(), Strings{"ORVIK - Pomoc | Strony pomocy nie zostały zainstalowane razem z programem."});
        std::filesystem::copy(std::filesystem::path(ORVIK_SHIPPED_DATA_DIR) / "pomoc", katalog / "pomoc");
        Menu("Pomoc2");
        Menu("Ustawieniadrukarki1");
        EXPECT_EQ(kontroler->LiczbaScian(), 2);
        const auto* przeslij = static_cast<TMenuItem*>(Form29->FindComponent("Prze1"));
        EXPECT_TRUE(przeslij->Enabled());
        EXPECT_EQ(przeslij->Hint(), "");
        Menu("Koniec1");
        EXPECT_EQ(Form29->ModalResult(), mrCancel);
    });
    EXPECT_EQ(otwarte, (Strings{"Form33", "Form6"}));
    EXPECT_FALSE(wydruk->Visible());
    EXPECT_EQ(services.help->calls(), Strings{"context 400"});
    EXPECT_EQ(services.printerSetup->calls(), Strings{"setup"});
}

TEST_F(KalkulatorPowierzchniTest, EveryNamedControlIsThere)
{
    EXPECT_EQ(SprawdzFormularz(*Form29, TForm29::Tabela()), Strings{});
    EXPECT_EQ(SprawdzFormularz(*Form31, TForm31::Tabela()), Strings{});
    EXPECT_EQ(SprawdzFormularz(*Form32, TForm32::Tabela()), Strings{});
}

} // namespace
} // namespace orvik::test
