// The report's page painters on a staged main window and optimisation window: the optimisation
// pages of all 51 slots, the criterion, the heat price and the chosen variant.
#include "OknoRaportu.h"

#include "calc/PrzegrodyDoOptymalizacji.h"
#include "calc/WierszePrzegrod.h"

#include <QImage>
#include <QString>

#include <algorithm>

using namespace orvik;
using namespace orvik::test;

namespace {

// What a page shows: its titles and its table cells, each with its top in millimetres.
struct Napis {
    std::string tekst;
    long double y;
    bool tytul;
};

class RaportStronyTest : public RaportOknoTest {
protected:
    std::vector<Napis> Strona(int numer) const
    {
        std::vector<Napis> napisy;
        const TQmBaseObjectList& obiekty = okno->Podglad().Document().GetPage(numer).Objects();
        for (int k = 0; k < obiekty.Count(); ++k) {
            auto* tekst = dynamic_cast<TQmBaseTextObject*>(obiekty.Items(k));
            if (!tekst) continue;
            napisy.push_back({tekst->Text(), tekst->GetCorner(qmY1, qmMillimeters),
                              dynamic_cast<TQmTextObject*>(tekst) != nullptr});
        }
        return napisy;
    }
    std::vector<std::string> Tytuly(int numer) const
    {
        std::vector<std::string> tytuly;
        for (const Napis& n : Strona(numer))
            if (n.tytul) tytuly.push_back(n.tekst);
        return tytuly;
    }
    static const Napis* Znajdz(const std::vector<Napis>& napisy, const std::string& tekst)
    {
        const auto it = std::find_if(napisy.begin(), napisy.end(), [&](const Napis& n) { return n.tekst == tekst; });
        return it == napisy.end() ? nullptr : &*it;
    }
    std::vector<std::string> Kolumna(NazwaSiatki siatka, int c) const
    {
        std::vector<std::string> komorki;
        const TStringGrid& s = okno->Siatka(siatka);
        for (int r = 0; r < s.RowCount(); ++r) komorki.push_back(s.Cells(c, r));
        return komorki;
    }
    // Every optimisation page available; `wOknie` builds the sections it ticks itself.
    void PokazOptymalizacje(const std::function<void()>& wOknie)
    {
        for (const SlotRaportu& s : SlotyRaportu()) glowne->widocznosci[*OpisSekcji(s.sekcja).strona] = true;
        glowne->widocznosci[velu1::TabSheet4] = true;
        Pokaz([&] {
            for (int k = 0; k < LiczbaSekcji; ++k) okno->CheckLB->SetChecked(k, false);
            wOknie();
        });
    }
    void Buduj(std::initializer_list<int> sekcje)
    {
        for (int k = 0; k < LiczbaSekcji; ++k) okno->CheckLB->SetChecked(k, false);
        for (int k : sekcje) okno->CheckLB->SetChecked(k, true);
        okno->BudujRaport();
    }
};

// The staged windows show each control's name as its text and caption.
std::string Tekst(NazwaPola nazwa) { return TekstNazwy(nazwa); }

// The title of a slot's page: the kind's caption and, where the slot has them, its orientation
// and description (the floor and the passage ceiling: one text of their own).
std::string TytulSlotu(const TPrzegrodaDoOptymalizacji& s)
{
    switch (s.rodzaj) {
    case RodzajSlotu::ScianaZewnetrzna: return "Ściany zewnętrzne - " + Tekst(*s.opis);
    case RodzajSlotu::Okno: return "Okna i drzwi - " + Tekst(*s.orientacja) + " - " + Tekst(*s.opis);
    case RodzajSlotu::Dach: return "Dach / stropodach / taras - " + Tekst(*s.opis);
    case RodzajSlotu::StropNadPiwnica: return "Strop nad piwnicą nieogrzewaną - " + Tekst(*s.opis);
    case RodzajSlotu::Podloga: return "Podłoga na gruncie w piwnicy - I strefa";
    case RodzajSlotu::ScianaPiwnicy:
        return "Ściany pomieszczeń ogrzewanych w piwnicy stykające się z gruntem - " + Tekst(*s.opis);
    case RodzajSlotu::StropNadPrzejazdem: return "Strop nad przejazdem";
    }
    return "";
}

std::vector<std::string> Warianty(const std::string& siatka, int c)
{
    std::vector<std::string> komorki;
    for (int r = 0; r < 14; ++r) komorki.push_back(siatka + " " + std::to_string(c) + "," + std::to_string(r));
    return komorki;
}

// The variant rows of SGOptS in one column, without the heading.
std::vector<std::string> BezNaglowka(std::vector<std::string> kolumna)
{
    kolumna.erase(kolumna.begin());
    return kolumna;
}

// Each slot's page, section 5 being the first slot's: its title, the header values from its
// own result page and its own variant table. The slots come from the slot table, so a slot added
// there is printed and checked here too.
TEST_F(RaportStronyTest, EverySlotPrintsItsOwnControls)
{
    PokazOptymalizacje([&] {
        for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
            SCOPED_TRACE(s.numer);
            Buduj({s.numer + 4});
            const std::vector<NazwaEtykiety>& w = s.wyniki.wartosci;
            const std::string siatka = Tekst(s.wyniki.siatkaWariantow);
            if (s.jestOknem()) {
                ASSERT_EQ(w.size(), 5u); // U0, a0, l0, tw, tz
                EXPECT_EQ(Tytuly(1), (std::vector<std::string>{"Określenie optymalnego usprawnienia", TytulSlotu(s)}));
                EXPECT_EQ(Kolumna(wydruk::SGOptSp, 2),
                          (std::vector<std::string>{Tekst(w[1]), Tekst(w[2]), "Edit96", Tekst(w[0]), Tekst(w[3]),
                                                    Tekst(w[4])}));
                EXPECT_EQ(BezNaglowka(Kolumna(wydruk::SGOptS, 5)), Warianty(siatka, 5));
            } else {
                ASSERT_EQ(w.size(), 4u); // U0, λ, tw, tz
                EXPECT_EQ(Tytuly(1), (std::vector<std::string>{"Określenie optymalnego oporu cieplnego przegrody", TytulSlotu(s)}));
                EXPECT_EQ(Kolumna(wydruk::SGOptSp, 2),
                          (std::vector<std::string>{Tekst(s.przegroda.material), Tekst(w[1]), "Edit96", Tekst(w[0]),
                                                    Tekst(w[2]), Tekst(w[3])}));
                for (int c = 0; c < 6; ++c)
                    EXPECT_EQ(BezNaglowka(Kolumna(wydruk::SGOptS, c)), Warianty(siatka, c)) << c;
                EXPECT_EQ(okno->wierszOptimum, 3);
            }
        }
    });
}

TEST_F(RaportStronyTest, TheCriterionDecidesTheHeadingsTheTzRowAndTheEconomicTable)
{
    struct Przypadek {
        bool spbt;
        int sekcja;
        const char* kolumna5;
        std::vector<std::string> parametry; // column 0 of SGOptSp
        bool tabelaNPV;
    };
    const std::vector<std::string> przegroda = {"Materiał dociepleniowy", "Lambda", "Jednostkowa cena ciepła",
                                                "U0", "Tw0", "Tz0"};
    const std::vector<std::string> okno6 = {"a0", "l0", "Jednostkowa cena ciepła", "U0", "Tw0", "Tz0"};
    const Przypadek przypadki[] = {
        {true, 5, "SPBT [lata]", przegroda, false},
        {false, 5, "NPV [zł/m^2]", {"Materiał dociepleniowy", "Lambda", "Jednostkowa cena ciepła", "U0", "Tw0", ""}, true},
        {true, 13, "SPBT [lata]", okno6, false},
        {false, 13, "SPBT [lata]", okno6, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.sekcja) + (p.spbt ? " SPBT" : " NPV"));
        optymalizacja->zaznaczenia[velu5::SPBT1] = p.spbt;
        PokazOptymalizacje([&] {
            okno->Siatka(wydruk::SGOptSNPV).SetCells(0, 1, "");
            Buduj({p.sekcja});
            EXPECT_EQ(okno->Siatka(wydruk::SGOptS).Cells(5, 0), p.kolumna5);
            EXPECT_EQ(Kolumna(wydruk::SGOptSp, 0), p.parametry);
            const std::vector<Napis> strona = Strona(1);
            EXPECT_EQ(Znajdz(strona, "Tz0") != nullptr, p.parametry[5] == "Tz0");
            const Napis* stopa = Znajdz(strona, "Stopa dyskontowa [%]");
            ASSERT_EQ(stopa != nullptr, p.tabelaNPV);
            if (!p.tabelaNPV) return;
            EXPECT_EQ(Kolumna(wydruk::SGOptSNPV, 1), (std::vector<std::string>{"Edit44", "Edit47", "Edit48"}));
            EXPECT_GE(stopa->y, 205);
            EXPECT_NE(Znajdz(strona, "Zakładany czas korzystania z efektów inwestycji [lata]"), nullptr);
        });
    }
}

TEST_F(RaportStronyTest, TheHeatPriceFollowsTheHeatingMode)
{
    const std::pair<int, const char*> przypadki[] = {{0, "Edit96"}, {1, "Edit111"}, {2, "Edit111"}};
    for (const auto& [tryb, cena] : przypadki) {
        glowne->indeksy[velu1::RadioGroup1] = tryb;
        PokazOptymalizacje([&] {
            for (int sekcja : {5, 44}) {
                Buduj({sekcja});
                EXPECT_EQ(okno->Siatka(wydruk::SGOptSp).Cells(2, 2), cena) << tryb << " " << sekcja;
            }
        });
    }
}

TEST_F(RaportStronyTest, TwoSlotPagesInARowShowTheirOwnValues)
{
    glowne->biezaceWiersze[velu1::StringGrid3] = 0;
    PokazOptymalizacje([&] {
        Buduj({5, 6});
        ASSERT_EQ(okno->Podglad().PageCount(), 2);
        const std::vector<Napis> pierwsza = Strona(1);
        const std::vector<Napis> druga = Strona(2);
        EXPECT_EQ(Tytuly(1).back(), "Ściany zewnętrzne - Edit138");
        EXPECT_EQ(Tytuly(2).back(), "Ściany zewnętrzne - Edit139");
        EXPECT_NE(Znajdz(pierwsza, "StringGrid2 0,0"), nullptr);
        EXPECT_EQ(Znajdz(pierwsza, "StringGrid3 0,0"), nullptr);
        EXPECT_NE(Znajdz(druga, "StringGrid3 0,0"), nullptr);
        EXPECT_NE(Znajdz(pierwsza, "Label123"), nullptr);
        EXPECT_NE(Znajdz(druga, "Label253"), nullptr);
        EXPECT_EQ(okno->wierszOptimum, 1); // the second page's variant table has row 0 selected
    });
}

// Wall 1 under NPV and window row 1 on a building with its E and Q pages: seven pages, and each
// optimisation sheet fills its chosen variant's row light yellow.
TEST_F(RaportStronyTest, TheChosenVariantPrintsYellow)
{
    OsiemOkien();
    optymalizacja->zaznaczenia[velu5::SPBT1] = false;
    glowne->biezaceWiersze[velu1::StringGrid2] = 0;  // wall 1: the first variant
    glowne->biezaceWiersze[velu1::StringGrid10] = 6; // window row 1: the seventh
    using namespace velu1;
    for (NazwaStrony strona : {TabSheet2, TabSheet3, TabSheet4, TabSheet29, TabSheet6})
        glowne->widocznosci[strona] = true;
    Pokaz([&] {
        EXPECT_EQ(okno->Podglad().PageCount(), 7);
        okno->Drukujwszystko1->UserClick();
    });
    ASSERT_EQ(urzadzenie->Sheets().size(), 7u);

    const auto sciezka = [&](int strona) { return (folder / ("strona" + std::to_string(strona) + ".png")).string(); };
    // The optimum's row: the variant table starts at 100 mm under a heading row.
    const std::pair<int, int> optima[] = {{6, 1}, {7, 7}};
    for (const auto& [strona, wiersz] : optima) {
        const QImage& arkusz = urzadzenie->Sheets()[static_cast<std::size_t>(strona - 1)].Image;
        ASSERT_TRUE(arkusz.save(QString::fromStdString(sciezka(strona)), "PNG"));
        const QImage png(QString::fromStdString(sciezka(strona)));
        std::vector<int> zolteWiersze; // pixel rows holding yellow
        for (int y = 0; y < png.height(); ++y) {
            int zolte = 0;
            for (int x = 0; x < png.width(); ++x) zolte += png.pixel(x, y) == qRgb(0xFF, 0xFF, 0x80);
            if (zolte > png.width() / 3) zolteWiersze.push_back(y);
        }
        ASSERT_FALSE(zolteWiersze.empty()) << strona;
        // Rows 6.35 mm high (24 px of the grid) after a 6.35 mm heading.
        const double gora = (100 + 6.35 * wiersz) / 25.4 * 100;
        EXPECT_NEAR(zolteWiersze.front(), gora, 4) << strona;
        EXPECT_NEAR(zolteWiersze.back(), gora + 6.35 / 25.4 * 100, 4) << strona;
    }
}


// A device with no printer installed.
class BrakDrukarki : public TQmImagePrintDevice {
public:
    BrakDrukarki() : TQmImagePrintDevice(100) {}
    std::vector<std::string> Printers() const override { return {}; }
};

// Printing goes where the platform sends each job: the printer, or a PDF file for one job; with no
// printer the library says so and prints nothing.
TEST_F(RaportStronyTest, PrintingAllOrTheCurrentPageIsOneJob)
{
    OsiemOkien();
    glowne->widocznosci[velu1::TabSheet2] = true;
    Pokaz([&] {
        okno->Drukujwszystko1->UserClick();
        EXPECT_EQ(urzadzenie->Sheets().size(), 4u);
        okno->Podglad().NextPage();
        okno->Podglad().NextPage();
        okno->Drukujbiecstron1->UserClick();
        ASSERT_EQ(urzadzenie->Sheets().size(), 1u);
        EXPECT_EQ(urzadzenie->Jobs(), 2);
    });
    EXPECT_TRUE(services.messages->takeShown().empty());

    Application->DestroyForms();
    Form28 = Application->CreateForm<TForm28>();
    okno = Application->CreateForm<TForm30>(PolaOznaczone(), PolaOptymalizacjiOznaczone(), std::make_unique<BrakDrukarki>());
    const std::string pdf = (folder / "raport.pdf").string();
    Pokaz([&] {
        okno->Drukujwszystko1->UserClick();
        services.printJobs->sendNextJobTo(pdf);
        okno->Drukujbiecstron1->UserClick();
    });
    const auto pokazane = services.messages->takeShown();
    ASSERT_EQ(pokazane.size(), 1u);
    EXPECT_EQ(pokazane[0].text, "There is no default printer currently selected");
    EXPECT_EQ(Czytaj("raport.pdf").substr(0, 5), "%PDF-");
}

// Where each table of the report ends (OnFinishGrid), on the building of the OBLICZ scenario and
// on a full one. The tables stand at fixed places; the figures show where a full building's
// table runs into the next one or onto a page of its own.
class KoniecTabelTest : public RaportStronyTest {
protected:
    struct Koniec {
        NazwaDrukarki drukarka;
        int strona;
        long double mm;
    };

    void Budynek(bool pelny)
    {
        for (const WierszPrzegrody& w : WierszePrzegrod()) {
            const bool dane = pelny || (w.numer == 1 && (w.rodzaj == RodzajPrzegrody::ScianaZewnetrzna ||
                                                         w.rodzaj == RodzajPrzegrody::Okno || w.rodzaj == RodzajPrzegrody::Dach ||
                                                         w.rodzaj == RodzajPrzegrody::StropNadPiwnica));
            glowne->teksty[w.pole] = dane ? "100,00" : "";
            glowne->teksty[w.u] = dane ? "0,300" : "";
            if (w.tr) glowne->teksty[*w.tr] = dane ? "0,70" : "";
            if (w.opis) glowne->teksty[*w.opis] = pelny ? "Abcdefghij" : "1";
            if (w.orientacja) glowne->teksty[*w.orientacja] = pelny ? "S-W" : "S";
        }
        // Results as the main window writes them: short numbers.
        for (auto& [komorka, tekst] : glowne->komorki) tekst = "-12,3";
        using namespace velu1;
        for (NazwaEdycji e : {Edit84, Edit88, Edit94, Edit95, Edit98, Edit115, Edit116, Edit97, Edit85, Edit126,
                              Edit121, Edit146, Edit127, Edit122, Edit147, Edit128, Edit130, Edit123, Edit131, Edit124,
                              Edit132, Edit125, Edit133, Edit129, Edit134, Edit136, Edit120, Edit135})
            glowne->teksty[e] = "-12,3";
        glowne->teksty[velu1::Label76] = "40,78 >= 37,40";
        glowne->teksty[velu1::Label78] = "Wymagania prawne nie są spełnione!";
        for (const SekcjaRaportu& s : SekcjeRaportu())
            if (s.strona) glowne->widocznosci[*s.strona] = true;
        glowne->widocznosci[velu1::TabSheet4] = glowne->widocznosci[velu1::TabSheet19] = true;
        optymalizacja->zaznaczenia[velu5::SPBT1] = false;
    }

    // Builds the given sections and collects where their tables end.
    std::vector<Koniec> Konce(std::initializer_list<int> sekcje)
    {
        std::vector<Koniec> konce;
        for (const TabelaRaportu& t : TabeleRaportu())
            okno->Drukarka(t.drukarka).OnFinishGrid = [&, drukarka = t.drukarka](TQmAbstractGridPrint&, TQmValue& y) {
                konce.push_back({drukarka, okno->Podglad().CurrentPage(), y.GetValue(qmMillimeters)});
            };
        Pokaz([&] {
            konce.clear();
            Buduj(sekcje);
        });
        return konce;
    }
};

TEST_F(KoniecTabelTest, OnTheScenariosBuildingEveryTableEndsAboveTheNext)
{
    using namespace wydruk;
    Budynek(false);
    // Section, then each table with the Y where the next thing on its page starts (the card
    // stands at 850 px, 225 mm; the page's usable bottom is above 280 mm).
    struct Tabela {
        NazwaDrukarki drukarka;
        long double nastepna;
    };
    const std::vector<Tabela> tabele = {
        {QmGrid1, 164}, {QmGrid2, 180}, {QmGrid3, 225},  {QmGrid4c, 90},   {QmGrid4, 280},
        {QmGrid4a, 280}, {QmGrid4b, 280}, {QmGrid11, 145}, {QmGrid11a, 178}, {QmGrid11b, 190},
        {QmGrid11c, 280}, {QmGrid5, 145}, {QmGrid5a, 280}, {QmGridOptSp, 100}, {QmGridOptS, 205},
        {QmGridOptSNPV, 280}, {QmGrid10, 165}, {QmGrid10a, 195}, {QmGrid10b, 210}, {QmGrid10c, 280},
        {QmGrid12, 150}, {QmGrid12a, 178}, {QmGrid12b, 280},
    };
    const std::vector<Koniec> konce = Konce({0, 1, 2, 3, 4, 5, 56, 57});
    ASSERT_EQ(konce.size(), tabele.size());
    for (std::size_t k = 0; k < tabele.size(); ++k) {
        EXPECT_EQ(konce[k].drukarka, tabele[k].drukarka);
        EXPECT_LT(konce[k].mm, tabele[k].nastepna) << TekstNazwy(konce[k].drukarka);
    }
    EXPECT_EQ(okno->Podglad().PageCount(), 8); // no table needed a page of its own
}

// 8 walls, 32 window rows and 14 other partitions, each with a ten-letter description: the
// windows' table, 5 mm a row, runs from page 2 onto a page of its own; every other table still
// ends above the next one.
TEST_F(KoniecTabelTest, OnAFullBuildingOnlyTheWindowsRunOntoAPageOfTheirOwn)
{
    using namespace wydruk;
    Budynek(true);
    const Koniec oczekiwane[] = {
        {QmGrid1, 1, 154.5},    {QmGrid2, 1, 170.4},    {QmGrid3, 1, 205.4},   {QmGrid4c, 2, 83.1},
        {QmGrid4, 2, 155.5},    {QmGrid4a, 3, 196.0},   {QmGrid4b, 4, 161.4},  {QmGrid11, 5, 137.6},
        {QmGrid11a, 5, 170.4},  {QmGrid11b, 5, 184.4},  {QmGrid11c, 5, 216.1}, {QmGrid5, 6, 137.6},
        {QmGrid5a, 6, 157.7},   {QmGridOptSp, 7, 91.8}, {QmGridOptS, 7, 195.3}, {QmGridOptSNPV, 7, 224.1},
        {QmGridOptSp, 8, 93.1}, {QmGridOptS, 8, 195.3}, {QmGrid10, 9, 158.7},  {QmGrid10a, 9, 190.4},
        {QmGrid10b, 9, 204.9},  {QmGrid10c, 9, 219.9},  {QmGrid12, 10, 144.6}, {QmGrid12a, 10, 169.1},
        {QmGrid12b, 10, 190.7},
    };
    const std::vector<Koniec> konce = Konce({0, 1, 2, 3, 4, 5, 13, 56, 57});
    ASSERT_EQ(konce.size(), std::size(oczekiwane));
    for (std::size_t k = 0; k < konce.size(); ++k) {
        EXPECT_EQ(konce[k].drukarka, oczekiwane[k].drukarka);
        EXPECT_EQ(konce[k].strona, oczekiwane[k].strona) << TekstNazwy(konce[k].drukarka);
        EXPECT_NEAR(konce[k].mm, oczekiwane[k].mm, 1) << TekstNazwy(konce[k].drukarka);
    }
}

} // namespace
