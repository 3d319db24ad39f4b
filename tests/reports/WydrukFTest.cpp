// The area calculator's printout over the real calculator window: the result grids lent with a
// heading and a "RAZEM" row and given back, the three sections and where they stand, the header,
// and the printed PDF.
#include "support/OknoTest.h"

#include "PolaWPamieci.h"
#include "RenderHarness.h"
#include "StronyWydruku.h"
#include "auxiliary/dane/ModelPowierzchni.h"
#include "auxiliary/dane/ProjektF.h"
#include "auxiliary/okna/ORVIK_F.h"
#include "platform/services/ProgramInfo.h"
#include "print/QmHeaderFooter.h"
#include "print/QmPdfPrintDevice.h"
#include "reports/okna/wydrukF.h"

#include <algorithm>
#include <functional>

namespace orvik::test {
namespace {

namespace f = orvik_f;
using Wiersze = std::vector<std::vector<std::string>>;

const NazwaKontrolki<KlasaKontrolki::Siatka> Siatki[] = {f::StringGrid3, f::StringGrid7, f::StringGrid8};

class WydrukFTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        kalkulator = Application->CreateForm<TForm29>(std::make_unique<PolaWPamieci>());
        auto pola = std::make_unique<PolaWPamieci>();
        pola->teksty = {{velu1::Edit1, "Kraków"}, {velu1::Edit3, "Długa"}, {velu1::Edit4, "7"}};
        glowne = pola.get();
        pdf = (folder / "wydruk.pdf").string();
        okno = Application->CreateForm<TForm33>(*kalkulator, std::move(pola), std::make_unique<TQmPdfPrintDevice>(pdf, 300));
    }

    // Shows the printout modally; `wOknie` runs inside, then "Koniec" closes it.
    void Pokaz(const std::function<void()>& wOknie = {})
    {
        Application->SetModalPump([&](TForm& forma) {
            if (&forma != okno) return;
            if (wOknie) wOknie();
            Menu("Koniec1");
        });
        okno->ShowModal();
        Application->SetModalPump(nullptr);
    }

    void Menu(const std::string& nazwa) { static_cast<TMenuItem*>(okno->FindComponent(nazwa))->UserClick(); }

    TStringGrid& Siatka(NazwaKontrolki<KlasaKontrolki::Siatka> nazwa) { return *Kontrolka(*kalkulator, nazwa); }

    void Wypelnij(NazwaKontrolki<KlasaKontrolki::Siatka> nazwa, const Wiersze& wiersze)
    {
        TStringGrid& s = Siatka(nazwa);
        if (static_cast<int>(wiersze.size()) > s.RowCount()) s.SetRowCount(static_cast<int>(wiersze.size()));
        for (std::size_t r = 0; r < wiersze.size(); ++r)
            for (std::size_t c = 0; c < wiersze[r].size(); ++c)
                s.SetCells(static_cast<int>(c), static_cast<int>(r), wiersze[r][c]);
    }

    void Suma(NazwaKontrolki<KlasaKontrolki::Etykieta> etykieta, const std::string& tekst)
    {
        Kontrolka(*kalkulator, etykieta)->SetCaption(tekst);
    }

    // Three wall types, the window type of the calculator's example and a door type, with totals.
    void Przyklad()
    {
        Wypelnij(f::StringGrid3, {{"1", "A", "27,00", "6,30", "20,70"},
                                  {"2", "B", "21,60", "5,40", "16,20"},
                                  {"3", "C", "10,00", "0,00", "10,00"}});
        Wypelnij(f::StringGrid7, {{"1", "O1", "1,80", "4,20", "1,20", "3", "5,40", "12,60", "3,60"}});
        Wypelnij(f::StringGrid8, {{"1", "D1", "1,80", "5,80", "1", "1,80", "5,80"}});
        for (const auto& [etykieta, tekst] : std::initializer_list<std::pair<NazwaKontrolki<KlasaKontrolki::Etykieta>, const char*>>{
                 {f::Label10, "58,60"}, {f::Label11, "11,70"}, {f::Label12, "46,90"}, {f::Label14, "3"},
                 {f::Label15, "5,40"}, {f::Label16, "12,60"}, {f::Label17, "3,60"}, {f::Label21, "1"},
                 {f::Label22, "1,80"}, {f::Label23, "5,80"}})
            Suma(etykieta, tekst);
    }

    std::vector<TekstNaStronie> Strona(int strona) { return TekstyStrony(okno->Podglad(), strona); }

    TForm29* kalkulator = nullptr;
    TForm33* okno = nullptr;
    PolaWPamieci* glowne = nullptr;
    std::string pdf;
};

TEST_F(WydrukFTest, TheGridsAreLentWithAHeadingAndTotalsAndGivenBackAsTheyWere)
{
    // 49 and 50 filled rows leave no room in the 50-row grids for the heading and "RAZEM".
    for (int n : {0, 3, 48, 49, 50}) {
        SCOPED_TRACE(n);
        kalkulator->WyczyscOkno();
        for (auto nazwa : Siatki) {
            TStringGrid& s = Siatka(nazwa);
            Wiersze wiersze;
            for (int r = 0; r < n; ++r) {
                wiersze.emplace_back();
                for (int c = 0; c < s.ColCount(); ++c) wiersze.back().push_back(std::to_string(r + 1) + "/" + std::to_string(c));
            }
            Wypelnij(nazwa, wiersze);
            s.SetRow(std::min(n, 2));
        }
        Suma(f::Label12, "12,50");
        std::vector<StanSiatki> przed;
        std::vector<int> wierszePrzed;
        for (auto nazwa : Siatki) {
            przed.push_back(Stan(Siatka(nazwa)));
            wierszePrzed.push_back(Siatka(nazwa).RowCount());
        }
        for (int otwarcie = 0; otwarcie < 2; ++otwarcie) {
            Pokaz([&] {
                for (auto nazwa : Siatki) {
                    const TStringGrid& s = Siatka(nazwa);
                    EXPECT_EQ(s.FixedRows(), 1);
                    EXPECT_EQ(s.Cells(0, 0), "Lp.");
                    EXPECT_EQ(s.Cells(1, 0), "Typ");
                    ASSERT_GE(s.RowCount(), n + 2);
                    if (n > 0) {
                        EXPECT_EQ(s.Cells(0, n), std::to_string(n) + "/0");
                    }
                    EXPECT_EQ(s.Cells(0, n + 1), "");
                    EXPECT_EQ(s.Cells(1, n + 1), "RAZEM");
                }
                EXPECT_EQ(Siatka(f::StringGrid3).Cells(4, n + 1), "12,50");
            });
            for (std::size_t k = 0; k < std::size(Siatki); ++k) {
                EXPECT_EQ(Stan(Siatka(Siatki[k])), przed[k]) << k;
                EXPECT_EQ(Siatka(Siatki[k]).RowCount(), wierszePrzed[k]) << k;
            }
        }
    }
}

TEST_F(WydrukFTest, TheTablesPrintTheirFilledRowsUnderTheHeadingAndABoldTotalsRow)
{
    Przyklad();
    // A type without a name still counts in the totals, so it prints.
    Siatka(f::StringGrid3).SetCells(1, 2, "");
    Pokaz([&] {
        ASSERT_EQ(okno->Podglad().PageCount(), 3);
        const std::vector<TekstNaStronie> sciany = Strona(1);
        std::vector<std::string> komorki;
        for (const TekstNaStronie& t : sciany)
            if (t.wRamce) komorki.push_back(t.tekst);
        EXPECT_EQ(komorki, (std::vector<std::string>{
                               "Lp.", "Typ", "Powierzchnia całkowita [m^2]", "Powierzchnia okien i drzwi [m^2]",
                               "Powierzchnia ścian bez okien i drzwi [m^2]", "1", "A", "27,00", "6,30", "20,70", "2",
                               "B", "21,60", "5,40", "16,20", "3", "10,00", "0,00", "10,00", "RAZEM", "58,60",
                               "11,70", "46,90"}));
        for (const char* pogrubiony : {"Lp.", "RAZEM", "46,90"}) EXPECT_TRUE(Znajdz(sciany, pogrubiony)->pogrubiony) << pogrubiony;
        EXPECT_FALSE(Znajdz(sciany, "20,70")->pogrubiony);
        // The rows follow one another: the third type's row right under the second's.
        const auto drugi = Znajdz(sciany, "2"), trzeci = Znajdz(sciany, "3");
        EXPECT_NEAR(trzeci->y, drugi->dol, 0.01);
        EXPECT_NEAR(trzeci->dol - trzeci->y, drugi->dol - drugi->y, 0.01);
        const auto tytul = Znajdz(sciany, "Zestawienie powierzchni ścian");
        ASSERT_TRUE(tytul);
        EXPECT_EQ(tytul->czcionka, "Times New Roman");
        EXPECT_EQ(tytul->rozmiar, 18);
        EXPECT_TRUE(tytul->pogrubiony);
        EXPECT_NEAR(Znajdz(sciany, "Lp.")->x, 30, 0.01);
        EXPECT_NEAR(Znajdz(sciany, "46,90")->prawa, 180, 0.01);
    });
}

// Where the titles and the tables start, by the ticks of "Ustawienia".
TEST_F(WydrukFTest, SectionsStandOnTheirOwnPagesOrAtFixedOffsetsOnOnePage)
{
    struct Przypadek {
        std::vector<const char*> klikniete;
        int stron;
        std::vector<std::pair<const char*, long double>> tytuly; // title, its top on its page
        std::vector<long double> tabele;                         // the tops of the "Lp." headings
    };
    const char* Okna = "Zestawienie powierzchni otworów okiennych";
    const char* Drzwi = "Zestawienie powierzchni otworów drzwiowych";
    const char* Sciany = "Zestawienie powierzchni ścian";
    const Przypadek przypadki[] = {
        {{}, 3, {{Sciany, 25}, {Okna, 25}, {Drzwi, 25}}, {40, 40, 40}},
        {{"Wydrukna1stronie1"}, 1, {{Sciany, 25}, {Okna, 105}, {Drzwi, 195}}, {40, 120, 210}},
        {{"Okna1"}, 2, {{Sciany, 25}, {Drzwi, 25}}, {40, 40}},
        {{"Okna1", "Wydrukna1stronie1"}, 1, {{Sciany, 25}, {Drzwi, 110}}, {40, 125}},
        {{"ciany1", "Wydrukna1stronie1"}, 1, {{Okna, 25}, {Drzwi, 110}}, {40, 125}},
        {{"ciany1", "Okna1", "Wydrukna1stronie1"}, 1, {{Drzwi, 25}}, {40}},
    };
    Przyklad();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.klikniete.size());
        Pokaz([&] {
            for (const char* pozycja : p.klikniete) Menu(pozycja);
            ASSERT_EQ(okno->Podglad().PageCount(), p.stron);
            std::vector<std::pair<std::string, long double>> tytuly;
            std::vector<long double> tabele;
            for (int s = 1; s <= p.stron; ++s)
                for (const TekstNaStronie& t : Strona(s)) {
                    if (t.rozmiar == 18) tytuly.emplace_back(t.tekst, t.y);
                    if (t.tekst == "Lp.") tabele.push_back(t.y);
                }
            ASSERT_EQ(tytuly.size(), p.tytuly.size());
            for (std::size_t k = 0; k < tytuly.size(); ++k) {
                EXPECT_EQ(tytuly[k].first, p.tytuly[k].first);
                EXPECT_NEAR(tytuly[k].second, p.tytuly[k].second, 0.01);
            }
            ASSERT_EQ(tabele.size(), p.tabele.size());
            for (std::size_t k = 0; k < tabele.size(); ++k) EXPECT_NEAR(tabele[k], p.tabele[k], 0.01);
            // The ticks set back for the next opening.
            for (const char* pozycja : p.klikniete) Menu(pozycja);
        });
    }
}

// On one page a section stands 15 mm under the table before it when that runs past the section's
// own place, its table 15 mm under its title; one whose title and heading row would not fit above
// the footer starts a new page at 25 mm, and a table that runs on goes on at 40 mm.
TEST_F(WydrukFTest, OnOnePageASectionStandsUnderATallerTableBeforeItOrOnANewPage)
{
    struct Przypadek {
        int sciany, okna, drzwi; // types in each table
        int stron;
        int stronaOkien; // where the windows' title stands
    };
    const long double miejsca[] = {25, 105, 195}; // the sections' own places on one page
    for (const Przypadek& p : {Przypadek{14, 1, 1, 1, 1}, Przypadek{20, 20, 20, 3, 1}, Przypadek{2, 40, 3, 2, 1},
                               Przypadek{40, 1, 1, 2, 2}}) {
        SCOPED_TRACE(std::to_string(p.sciany) + " " + std::to_string(p.okna) + " " + std::to_string(p.drzwi));
        const int liczby[] = {p.sciany, p.okna, p.drzwi};
        for (int k = 0; k < 3; ++k) {
            const auto kolumny = static_cast<std::size_t>(Siatka(Siatki[k]).ColCount());
            Wiersze wiersze(static_cast<std::size_t>(Siatka(Siatki[k]).RowCount()), std::vector<std::string>(kolumny));
            for (int r = 1; r <= liczby[k]; ++r) {
                wiersze.at(static_cast<std::size_t>(r - 1)) = {std::to_string(r), "T" + std::to_string(r)};
                wiersze.at(static_cast<std::size_t>(r - 1)).resize(kolumny, "1,00");
            }
            Wypelnij(Siatki[k], wiersze);
        }
        Pokaz([&] {
            Menu("Wydrukna1stronie1");
            ASSERT_EQ(okno->Podglad().PageCount(), p.stron);
            TQmPreview& podglad = okno->Podglad();
            const long double granica = 297 - 2 * podglad.Footer().Height(qmMillimeters) - 12.7L;
            struct Miejsce {
                int strona;
                long double y, dol;
            };
            std::vector<Miejsce> tytuly, naglowki, konce;
            for (int s = 1; s <= p.stron; ++s) {
                bool tytulNaStronie = false;
                for (const TekstNaStronie& t : Strona(s)) {
                    if (t.rozmiar == 18) {
                        tytuly.push_back({s, t.y, t.dol});
                        tytulNaStronie = true;
                    }
                    // Row 0 repeated on a continuation page goes on at 40 mm.
                    if (t.tekst == "Lp." && !tytulNaStronie) {
                        EXPECT_NEAR(t.y, 40, 0.01) << s;
                    }
                    if (t.tekst == "Lp." && tytulNaStronie && naglowki.size() < tytuly.size()) naglowki.push_back({s, t.y, t.dol});
                    if (t.tekst == "RAZEM") konce.push_back({s, t.y, t.dol});
                }
            }
            ASSERT_EQ(tytuly.size(), 3u);
            ASSERT_EQ(naglowki.size(), 3u);
            ASSERT_EQ(konce.size(), 3u);
            EXPECT_EQ(tytuly[0].strona, 1);
            EXPECT_NEAR(tytuly[0].y, 25, 0.01);
            EXPECT_EQ(tytuly[1].strona, p.stronaOkien);
            for (int k = 0; k < 3; ++k) {
                SCOPED_TRACE(k);
                EXPECT_EQ(naglowki[k].strona, tytuly[k].strona);
                EXPECT_NEAR(naglowki[k].y, tytuly[k].y + 15, 0.01);
                if (k == 0) continue;
                const long double tutaj = std::max(miejsca[k], konce[k - 1].dol + 15);
                const bool miesciSie = tutaj + 15 + (naglowki[k].dol - naglowki[k].y) <= granica;
                EXPECT_EQ(tytuly[k].strona, konce[k - 1].strona + (miesciSie ? 0 : 1));
                EXPECT_NEAR(tytuly[k].y, miesciSie ? tutaj : 25, 0.01);
            }
            Menu("Wydrukna1stronie1");
        });
    }
}

// A calculation opened from a file beyond the limits of typing (101 walls, 51 openings on a wall)
// prints every row of its tables, the totals of all of them below.
TEST_F(WydrukFTest, ACalculationBeyondTheLimitsOfTypingPrintsEveryRow)
{
    TKontroler zapisany;
    for (int i = 0; i <= LimitScian; ++i) zapisany.DodajSciane("S" + std::to_string(i), "3", "10", "S");
    for (int j = 0; j <= LimitOtworow; ++j)
        zapisany.DodajOtwor(0, "O" + std::to_string(j), "1", "1", "1", j == LimitOtworow, "", "");
    const std::filesystem::path plik = folder / "duzy.okf";
    ASSERT_TRUE(ZapiszProjektF(plik, zapisany));
    NowyKontroler();
    std::vector<std::string> typyScian;
    ASSERT_TRUE(WczytajProjektF(plik, *kontroler, typyScian));
    static_cast<TMenuItem*>(kalkulator->FindComponent("Oblicz1"))->UserClick();
    Pokaz([&] {
        std::vector<std::string> komorki;
        for (int s = 1; s <= okno->Podglad().PageCount(); ++s)
            for (const TekstNaStronie& t : Strona(s))
                if (t.wRamce) komorki.push_back(t.tekst);
        // Each type once, in order, and the totals row after the last.
        auto gdzie = komorki.begin();
        const auto poKolei = [&](const std::string& tekst, bool raz = true) {
            const auto znaleziony = std::find(gdzie, komorki.end(), tekst);
            EXPECT_NE(znaleziony, komorki.end()) << tekst;
            if (znaleziony != komorki.end()) gdzie = znaleziony + 1;
            if (raz) {
                EXPECT_EQ(std::count(komorki.begin(), komorki.end(), tekst), 1) << tekst;
            }
        };
        for (int i = 0; i <= LimitScian; ++i) poKolei("S" + std::to_string(i));
        poKolei("RAZEM", false);
        poKolei("3030,00");
        for (int j = 0; j < LimitOtworow; ++j) poKolei("O" + std::to_string(j));
        poKolei("RAZEM", false);
        poKolei("150,00");
        poKolei("O" + std::to_string(LimitOtworow));
        poKolei("RAZEM", false);
    });
}

TEST_F(WydrukFTest, TheHeaderShowsTheAddressAsItStandsWhenTickedAgain)
{
    Pokaz([&] {
        TQmHeaderFooterCaption& naglowek = okno->Podglad().Header().CaptionCenter();
        EXPECT_EQ(naglowek.Caption(), "Bilans powierzchni ścian, okien i drzwi budynku: Kraków, Długa 7");
        Menu("Nagwek1");
        EXPECT_FALSE(okno->Nagwek1->Checked());
        EXPECT_EQ(naglowek.Caption(), "");
        glowne->teksty[velu1::Edit4] = "9";
        Menu("Nagwek1");
        EXPECT_EQ(naglowek.Caption(), "Bilans powierzchni ścian, okien i drzwi budynku: Kraków, Długa 9");
    });
    EXPECT_EQ(okno->Caption(), "ORVIK F - podgląd wydruku");
}

TEST_F(WydrukFTest, PrintsThreeA4PagesWithTitlesTablesHeaderAndFooter)
{
    Przyklad();
    Pokaz([&] { Menu("Drukujwszystko1"); });
    const std::string info = render::RunCommand("pdfinfo '" + pdf + "' 2>&1");
    EXPECT_EQ(render::PdfInfoField(info, "Pages:"), "3");
    EXPECT_NE(render::PdfInfoField(info, "Page size:").find("(A4)"), std::string::npos) << info;
    const std::vector<std::string> strony = render::PdfPageTexts(pdf);
    ASSERT_GE(strony.size(), 3u);
    const std::pair<int, std::vector<const char*>> oczekiwane[] = {
        {0, {"Zestawienie powierzchni ścian", "Powierzchnia całkowita", "RAZEM", "58,60", "46,90", "Strona 1 z 3"}},
        {1, {"Zestawienie powierzchni otworów okiennych", "Pow. okna", "O1", "12,60", "RAZEM", "Strona 2 z 3"}},
        {2, {"Zestawienie powierzchni otworów drzwiowych", "Pow. 1 drzwi", "D1", "5,80", "RAZEM", "Strona 3 z 3"}},
    };
    for (const auto& [strona, teksty] : oczekiwane) {
        const std::string& tekstStrony = strony[static_cast<std::size_t>(strona)];
        for (const char* tekst : teksty) EXPECT_NE(tekstStrony.find(tekst), std::string::npos) << strona << ": " << tekst;
        EXPECT_NE(tekstStrony.find("Bilans powierzchni ścian, okien i drzwi budynku: Kraków, Długa 7"), std::string::npos);
        EXPECT_NE(tekstStrony.find(nazwaProgramu + " " + wersjaProgramu), std::string::npos);
    }
}

} // namespace
} // namespace orvik::test
