// The air-exchange analysis's printout over the real analysis window: the four tables as the window
// shows them under their titles, the total's sentence, the window left as it was, and the largest
// analysis the window holds printed into a PDF file with every row on the sheet.
#include "support/OknoTest.h"
#include "support/SlowaPdf.h"
#include "support/Watchdog.h"

#include "PolaWPamieci.h"
#include "StronyWydruku.h"
#include "auxiliary/okna/velu10.h"
#include "platform/services/ProgramInfo.h"
#include "print/QmHeaderFooter.h"
#include "print/QmPdfPrintDevice.h"
#include "reports/okna/wydrukV.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

namespace orvik::test {
namespace {

using namespace velu10;
using Siatka = NazwaKontrolki<KlasaKontrolki::Siatka>;

const Siatka Tabele[] = {StringGrid1, StringGrid2, StringGrid3, StringGrid4};

class WydrukVTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        analiza = Form10 = Application->CreateForm<TForm10>(std::make_unique<PolaWPamieci>(), std::make_unique<PolaWPamieci>());
        auto pola = std::make_unique<PolaWPamieci>();
        pola->teksty = {{velu1::Edit1, "Kraków"}, {velu1::Edit3, "Długa"}, {velu1::Edit4, "7"}};
        pdf = (folder / "wymiana.pdf").string();
        okno = Application->CreateForm<TWydrukV>(*analiza, std::move(pola), std::make_unique<TQmPdfPrintDevice>(pdf, 300));
    }

    // Opens the analysis and runs `wAnalizie` in it; "Drukuj" there opens the printout, where
    // `wPodgladzie` runs before "Koniec" closes it.
    void WAnalizie(const std::function<void()>& wAnalizie, const std::function<void()>& wPodgladzie)
    {
        Application->SetModalPump([&](TForm& forma) {
            if (&forma == analiza) {
                wAnalizie();
                analiza->Close();
            } else if (&forma == okno) {
                wPodgladzie();
                Menu("Koniec1");
            }
        });
        analiza->ShowModal();
        Application->SetModalPump(nullptr);
    }

    void Menu(const std::string& nazwa) { static_cast<TMenuItem*>(okno->FindComponent(nazwa))->UserClick(); }

    TStringGrid& Tabela(Siatka nazwa) const { return *Kontrolka(*analiza, nazwa); }

    void Kliknij(NazwaKontrolki<KlasaKontrolki::Przycisk> nazwa) const
    {
        TBitBtn& przycisk = *Kontrolka(*analiza, nazwa);
        Kontrolka(*analiza, PageControl1)->UserSelectPage(dynamic_cast<TTabSheet*>(przycisk.Parent()));
        przycisk.UserClick();
    }

    void Pomieszczenie(const std::string& nazwa, const std::string& pole, const std::string& wysokosc, int okna) const
    {
        const std::pair<NazwaKontrolki<KlasaKontrolki::Edycja>, std::string> pola[] = {
            {Edit1, nazwa}, {Edit2, pole}, {Edit3, wysokosc}, {Edit4, std::to_string(okna)}};
        for (const auto& [pole_, tekst] : pola) Kontrolka(*analiza, pole_)->SetText(tekst);
        Kliknij(BitBtn1);
    }

    void Przygotuj() const
    {
        Kontrolka(*analiza, Edit5)->SetText("2");
        Kontrolka(*analiza, Edit6)->SetText("1");
        Kliknij(BitBtn2);
    }

    void Okno(int wiersz, const std::vector<std::string>& kolumny3do5) const
    {
        for (int k = 0; k < 3; ++k) Tabela(StringGrid2).SetCells(3 + k, wiersz, kolumny3do5[static_cast<std::size_t>(k)]);
    }

    // A room of 20 m² × 2,5 m with one window, a kitchen of 15 m² × 2,6 m with two, computed.
    void DwaPomieszczenia() const
    {
        Pomieszczenie("Pokój", "20", "2,5", 1);
        Pomieszczenie("Kuchnia", "15", "2,6", 2);
        Przygotuj();
        Okno(0, {"1,2", "1,5", "0"});
        Okno(1, {"0,9", "1,2", "0,5"});
        Okno(2, {"1,5", "1,5", "0"});
        Tabela(StringGrid2).SetCells(6, 2, "1");
        Tabela(StringGrid2).SetCells(7, 2, "2");
        Kliknij(BitBtn3);
    }

    TForm10* analiza = nullptr;
    TWydrukV* okno = nullptr;
    std::string pdf;
};

// The window's non-empty cells of a table row by row, with whether the row is one the printout
// sets in bold (the "RAZEM" rows of the results, the "ŁĄCZNIE" row of the summary).
std::vector<std::pair<std::string, bool>> KomorkiOkna(const TStringGrid& s, Siatka nazwa)
{
    std::vector<std::pair<std::string, bool>> komorki;
    for (int r = 0; r < s.RowCount(); ++r) {
        const bool suma = (nazwa == StringGrid3 && s.Cells(4, r) == "RAZEM") || (nazwa == StringGrid4 && s.Cells(1, r) == "ŁĄCZNIE");
        for (int c = 0; c < s.ColCount(); ++c)
            if (!s.Cells(c, r).empty()) komorki.emplace_back(s.Cells(c, r), suma);
    }
    return komorki;
}

TEST_F(WydrukVTest, PrintsTheFourTablesAsTheWindowShowsThemUnderTheirTitlesAndTheTotalBelow)
{
    // The window's headings, their lines broken where the window breaks them.
    const std::vector<std::vector<std::string>> naglowki = {
        {"Lp", "Nazwa pomieszczenia", "Powierzchnia\r\n[m²]", "Wysokość\r\n[m]", "Okna/drzwi"},
        {"Lp", "Nazwa pomieszczenia", "Okno/drzwi", "Długość\r\na [m]", "Wysokość\r\nh [m]", "Dodatek\r\nc [m]", "a0",
         "ΔP\r\n[daPa]"},
        {"Lp", "Nazwa pomieszczenia", "Powierzchnia\r\n[m²]", "Kubatura\r\n[m³]", "Okno/drzwi", "Obwód\r\nL [m]",
         "Wymiana\r\n[m³]", "Krotność\r\nwymian", "Powierzchnia\r\n[m²]", "A/F"},
        {"Lp", "Nazwa pomieszczenia", "Powierzchnia\r\n[m²]", "Kubatura\r\n[m³]", "Wymiana\r\n[m³]", "Krotność\r\nwymian",
         "A/F"},
    };
    std::vector<StanSiatki> przed;
    TTabSheet* strona = nullptr;
    WAnalizie(
        [&] {
            DwaPomieszczenia();
            Kontrolka(*analiza, PageControl1)->UserSelectPage(Kontrolka(*analiza, TabSheet4));
            Tabela(StringGrid3).SetRow(2);
            for (Siatka s : Tabele) przed.push_back(Stan(Tabela(s)));
            strona = Kontrolka(*analiza, PageControl1)->ActivePage();
            analiza->Wydruki2->Click();
            for (std::size_t k = 0; k < std::size(Tabele); ++k) EXPECT_EQ(Stan(Tabela(Tabele[k])), przed[k]) << k;
            EXPECT_EQ(Kontrolka(*analiza, PageControl1)->ActivePage(), strona);
        },
        [&] {
            TQmPreview& p = okno->Podglad();
            ASSERT_EQ(p.PageCount(), 1);
            EXPECT_EQ(p.Header().CaptionCenter().Caption(), "Analiza wymiany powietrza w budynku: Kraków, Długa 7");
            const std::vector<TekstNaStronie> teksty = TekstyStrony(p, 1);
            std::vector<TekstNaStronie> tytuly, komorki;
            for (const TekstNaStronie& t : teksty) (t.wRamce ? komorki : tytuly).push_back(t);
            ASSERT_EQ(tytuly.size(), 5u);
            EXPECT_EQ(tytuly[0].tekst, "ORVIK - analiza wymiany powietrza w budynku - wentylacja grawitacyjna");
            EXPECT_EQ(tytuly[0].rozmiar, 14);
            const char* tytulyTabel[] = {"Tabela pomieszczeń", "Tabela danych", "Wyniki obliczeń", "Podsumowanie wyników"};

            // Each table's cells: its headings, then the window's cells, under its title and above
            // the next one's.
            std::size_t k = 0;
            for (std::size_t t = 0; t < 4; ++t) {
                SCOPED_TRACE(tytulyTabel[t]);
                EXPECT_EQ(tytuly[t + 1].tekst, tytulyTabel[t]);
                EXPECT_TRUE(tytuly[t + 1].pogrubiony);
                std::vector<std::pair<std::string, bool>> oczekiwane;
                for (const std::string& n : naglowki[t]) oczekiwane.emplace_back(n, true);
                for (const auto& komorka : KomorkiOkna(Tabela(Tabele[t]), Tabele[t])) oczekiwane.push_back(komorka);
                ASSERT_LE(k + oczekiwane.size(), komorki.size());
                // Two-line headings make the heading row taller than a row of values.
                const TekstNaStronie& lp = komorki[k];
                const TekstNaStronie& wartosc = komorki[k + naglowki[t].size()];
                EXPECT_GT(lp.dol - lp.y, wartosc.dol - wartosc.y + 1);
                for (const auto& [tekst, pogrubiony] : oczekiwane) {
                    EXPECT_EQ(komorki[k].tekst, tekst);
                    EXPECT_EQ(komorki[k].pogrubiony, pogrubiony) << tekst;
                    EXPECT_GT(komorki[k].y, tytuly[t + 1].dol) << tekst;
                    if (t + 2 < tytuly.size()) {
                        EXPECT_LT(komorki[k].dol, tytuly[t + 2].y) << tekst;
                    }
                    ++k;
                }
            }
            // The total's sentence as the window shows it, under the summary.
            ASSERT_EQ(komorki.size(), k + 1);
            EXPECT_EQ(komorki[k].tekst, Kontrolka(*analiza, Label51)->Caption());
            EXPECT_EQ(komorki[k].tekst, "Łączna wymiana powietrza w budynku wynosi 29,7 m^3, co przekłada się na "
                                        "krotność wymian na poziomie 0,3.");
            EXPECT_GT(komorki[k].y, komorki[k - 1].dol);
            EXPECT_LE(komorki[k].prawa, 190);
            // The kitchen's "RAZEM" stream in bold, a window's not.
            EXPECT_TRUE(Znajdz(komorki, "18,9")->pogrubiony);
            EXPECT_FALSE(Znajdz(komorki, "9,4")->pogrubiony);
        });
}

// 199 rooms of four or five windows, 800 in all, each window named in its data row: every room,
// data row, window result, "RAZEM" and the summary print once each in order, each table going on
// over pages with its headings on top of each, and no word off the sheet, on the footer or on
// another word.
TEST_F(WydrukVTest, TheLargestAnalysisPrintsEveryRowOnContinuationPagesAndEveryWordOnTheSheet)
{
    constexpr int Pomieszczen = 199, Okien = 800;
    std::chrono::duration<double> czas{};
    WAnalizie(
        [&] {
            for (int p = 1; p <= Pomieszczen; ++p) Pomieszczenie("P" + std::to_string(p), "20", "2,5", p <= 4 ? 5 : 4);
            Przygotuj();
            for (int w = 0; w < Okien; ++w) {
                Tabela(StringGrid2).SetCells(2, w, "O" + std::to_string(w + 1));
                Okno(w, {"1," + std::to_string(1000 + w + 1).substr(1), "1,5", "0"});
            }
            Kliknij(BitBtn3);
            ASSERT_TRUE(Kontrolka(*analiza, TabSheet4)->TabVisible());
            const Watchdog watchdog("the printout of 199 rooms and 800 windows built and printed");
            const auto start = std::chrono::steady_clock::now();
            analiza->Wydruki2->Click();
            czas = std::chrono::steady_clock::now() - start;
        },
        [&] {
            TQmPreview& p = okno->Podglad();
            ASSERT_GT(p.PageCount(), 40);
            // Every page's first cell is a heading: a table that runs on repeats its headings.
            for (int s = 1; s <= p.PageCount(); ++s) {
                std::optional<TekstNaStronie> pierwsza;
                for (const TekstNaStronie& t : TekstyStrony(p, s))
                    if (t.wRamce && (!pierwsza || t.y < pierwsza->y)) pierwsza = t;
                ASSERT_TRUE(pierwsza) << s;
                EXPECT_EQ(pierwsza->tekst, "Lp") << s;
            }
            Menu("Drukujwszystko1");
        });
    RecordProperty("seconds", std::to_string(czas.count()));

    const std::vector<StronaPdf> strony = SlowaPdf(pdf);
    ASSERT_GT(strony.size(), 40u);
    EXPECT_EQ(BledyUkladu(strony, nazwaProgramu + " " + wersjaProgramu), std::vector<std::string>{});
    std::vector<std::string> slowa;
    for (const StronaPdf& s : strony)
        for (const SlowoPdf& w : s.slowa) slowa.push_back(w.tekst);
    std::map<std::string, int> ile;
    for (const std::string& w : slowa) ++ile[w];
    // A room in each of the four tables, a window in the data and the results, a length in the data.
    for (int p = 1; p <= Pomieszczen; ++p) EXPECT_EQ(ile["P" + std::to_string(p)], 4) << p;
    std::vector<std::string> dlugosci;
    for (int w = 1; w <= Okien; ++w) {
        EXPECT_EQ(ile["O" + std::to_string(w)], 2) << w;
        const std::string a = "1," + std::to_string(1000 + w).substr(1);
        EXPECT_EQ(ile[a], 1) << a;
        dlugosci.push_back(a);
    }
    std::vector<std::string> poKolei;
    std::copy_if(slowa.begin(), slowa.end(), std::back_inserter(poKolei),
                 [](const std::string& w) { return w.size() == 5 && w.starts_with("1,"); });
    EXPECT_EQ(poKolei, dlugosci);
    EXPECT_EQ(ile["RAZEM"], Pomieszczen);
    EXPECT_EQ(ile["ŁĄCZNIE"], 1);
    EXPECT_EQ(ile["Łączna"], 1) << "the total's sentence";
}

} // namespace
} // namespace orvik::test
