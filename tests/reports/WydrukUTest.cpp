// The U-value printout over the real calculator window: the layer grid lent with a heading and
// given back, the layer page with its values and corrections, the pages and their footers, the
// drawing sheet and the title block.
#include "support/OknoTest.h"

#include "StronyWydruku.h"
#include "auxiliary/okna/velu2.h"
#include "platform/services/ProgramInfo.h"
#include "print/QmFuncs.h"
#include "print/QmPdfPrintDevice.h"
#include "reports/okna/wydrukU.h"

#include <QImage>

#include <filesystem>
#include <functional>

namespace orvik::test {
namespace {

using namespace velu2;
using Napisy_ = std::vector<std::string>;

// The footer every page prints.
std::string Stopka() { return nazwaProgramu + " " + wersjaProgramu; }

class WydrukUTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        for (const char* logo : {"logoPALU.png", "logoBASTERIN.png"})
            std::filesystem::copy_file(std::filesystem::path(ORVIK_SHIPPED_DATA_DIR) / logo, katalog / logo);
        kalkulator = Application->CreateForm<TForm2>();
        kalkulator->Show();
        okno = Application->CreateForm<TForm50>(*kalkulator, std::make_unique<TQmPdfPrintDevice>((folder / "u.pdf").string(), 300));
    }

    void Pokaz(const std::function<void()>& wOknie = {})
    {
        Application->SetModalPump([&](TForm& forma) {
            if (&forma != okno) return;
            if (wOknie) wOknie();
            static_cast<TMenuItem*>(okno->FindComponent("Koniec1"))->UserClick();
        });
        okno->ShowModal();
        Application->SetModalPump(nullptr);
    }

    TStringGrid& SG() { return *Kontrolka(*kalkulator, SG1); }

    // n layers numbered from 1; the third one, when there is one, a roof space.
    void Warstwy(int n)
    {
        for (int r = 0; r < n; ++r) {
            const std::string nr = std::to_string(r + 1);
            SG().SetCells(0, r, nr);
            SG().SetCells(1, r, "materiał " + nr);
            SG().SetCells(2, r, "0," + nr);
            SG().SetCells(3, r, "0,0" + nr);
            SG().SetCells(4, r, r == 2 ? "PD" : "M" + nr);
        }
        kalkulator->liczbaWarstw = n;
    }

    // The user turns to the box's page and clicks it.
    void Zaznacz(NazwaKontrolki<KlasaKontrolki::PoleWyboru> pole)
    {
        const bool liniowe = pole == CheckBox4 || pole == CheckBox6 || pole == CheckBox7 || pole == CheckBox8;
        Kontrolka(*kalkulator, PageControl1)->UserSelectPage(Kontrolka(*kalkulator, liniowe ? TabSheet3 : TabSheet2));
        Kontrolka(*kalkulator, pole)->UserClick();
    }

    std::vector<TekstNaStronie> Strona(int strona) { return TekstyStrony(okno->Podglad(), strona); }

    // A typical partition's diagram in the calculator.
    void Schemat()
    {
        QImage schemat(40, 30, QImage::Format_RGB32);
        schemat.fill(Qt::gray);
        const std::string plik = (folder / "schemat.png").string();
        schemat.save(QString::fromStdString(plik));
        Kontrolka(*kalkulator, ImageSchemat)->LoadFromFile(plik);
    }

    TForm2* kalkulator = nullptr;
    TForm50* okno = nullptr;
};

TEST_F(WydrukUTest, TheLayerGridIsLentWithAHeadingAndGivenBackAsItWas)
{
    for (int n : {0, 5, 13}) {
        SCOPED_TRACE(n);
        Warstwy(n);
        SG().SetRow(n > 0 ? n - 1 : 0);
        const StanSiatki przed = Stan(SG());
        for (int otwarcie = 0; otwarcie < 2; ++otwarcie)
            Pokaz([&] {
                EXPECT_EQ(SG().FixedRows(), 1);
                EXPECT_EQ(SG().RowCount(), std::max(13, n + 1));
                EXPECT_EQ(SG().Cells(1, 0), "Nazwa materiału");
                EXPECT_EQ(SG().Cells(4, 0), "");
                if (n >= 3) {
                    EXPECT_EQ(SG().Cells(2, 3), "-");
                    EXPECT_EQ(SG().Cells(3, 3), "-");
                    EXPECT_EQ(SG().Cells(4, 3), "PD");
                }
                if (n > 0) {
                    EXPECT_EQ(SG().Cells(1, n), "materiał " + std::to_string(n));
                }
            });
        EXPECT_EQ(Stan(SG()), przed);
        EXPECT_EQ(SG().RowCount(), 13);
    }
}

TEST_F(WydrukUTest, ThirteenLayersPrintUnderTheHeadingAndPutTheValuesAt130)
{
    Warstwy(13);
    // A layer without a name counts in Uk: it prints with its number, λ and d.
    SG().SetCells(1, 5, "");
    Kontrolka(*kalkulator, Label30)->SetCaption("0,245");
    Kontrolka(*kalkulator, EditNazwaPrzegrodyZwyklej)->SetText("Ściana zewnętrzna");
    Pokaz([&] {
        const std::vector<TekstNaStronie> strona = Strona(1);
        std::vector<std::string> komorki;
        for (const TekstNaStronie& t : strona)
            if (t.wRamce && t.x < 40) komorki.push_back(t.tekst);
        std::vector<std::string> numery = {"Lp."};
        for (int r = 1; r <= 13; ++r) numery.push_back(std::to_string(r));
        EXPECT_EQ(komorki, numery);
        EXPECT_TRUE(Znajdz(strona, "Lp.")->pogrubiony);
        EXPECT_NEAR(Znajdz(strona, "Lp.")->y, 50, 0.01);
        const std::vector<std::string> napisy = Napisy(strona);
        EXPECT_EQ(std::count(napisy.begin(), napisy.end(), "-"), 2);
        EXPECT_TRUE(Znajdz(strona, "0,6"));
        EXPECT_NEAR(Znajdz(strona, "Uk [W/(m^2*K)]:")->y, 130, 0.01);
        EXPECT_NEAR(Znajdz(strona, "0,245")->y, 130, 0.01);
        EXPECT_NEAR(Znajdz(strona, "0,245")->x, 70, 0.01);
        EXPECT_TRUE(Znajdz(strona, "0,245")->pogrubiony);
        EXPECT_NEAR(Znajdz(strona, "Ściana zewnętrzna")->y, 35, 0.01);
        EXPECT_NEAR(Znajdz(strona, "Warunki pracy:")->y, 160, 0.01);
        EXPECT_TRUE(Znajdz(strona, "średniowilgotne"));
    });
}

// Layer names that wrap make the table taller than five millimetres a layer: the values then stand
// 2 mm under it, with their own steps, instead of on its last rows.
TEST_F(WydrukUTest, ValuesStandUnderALayerTableTallerThanItsRows)
{
    Warstwy(13);
    for (int r : {2, 7, 11})
        SG().SetCells(1, r, "Przestrzeń dachowa: Jak wyżej, z okładziną aluminiową lub inną o niskiej emisyjności od "
                            "spodu dachu");
    Pokaz([&] {
        const std::vector<TekstNaStronie> strona = Strona(1);
        long double dolTabeli = 0;
        for (const TekstNaStronie& t : strona)
            if (t.wRamce) dolTabeli = std::max(dolTabeli, t.dol);
        ASSERT_GT(dolTabeli + 2, 130);
        EXPECT_NEAR(Znajdz(strona, "Uk [W/(m^2*K)]:")->y, dolTabeli + 2, 0.01);
        EXPECT_NEAR(Znajdz(strona, "Rodzaj przegrody:")->y, dolTabeli + 14, 0.01);
    });
}

// The footers state the numbered pages; the drawing sheet of a typical partition is not counted.
TEST_F(WydrukUTest, PagesAndTheirFootersByTheComputedAdditionAndTheTypicalPartition)
{
    struct Przypadek {
        bool obliczony, typowa;
        std::vector<std::string> stopki; // per page, "" for a page without footer
    };
    const Przypadek przypadki[] = {
        {false, false, {"Strona 1 z 1"}},
        {true, false, {"Strona 1 z 2", "Strona 2 z 2"}},
        {true, true, {"Strona 1 z 2", "Strona 2 z 2", ""}},
        {false, true, {"Strona 1 z 1", ""}},
    };
    Warstwy(2);
    Schemat();
    Kontrolka(*kalkulator, Edit13)->SetText("0,07");
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.stopki.size());
        Kontrolka(*kalkulator, CheckBox4)->SetChecked(p.obliczony);
        Kontrolka(*kalkulator, CheckBoxPrzegrodaTypowa)->SetChecked(p.typowa);
        Pokaz([&] {
            ASSERT_EQ(okno->Podglad().PageCount(), static_cast<int>(p.stopki.size()));
            for (std::size_t s = 0; s < p.stopki.size(); ++s) {
                const std::vector<TekstNaStronie> strona = Strona(static_cast<int>(s) + 1);
                const auto stopka = Znajdz(strona, Stopka());
                EXPECT_EQ(stopka.has_value(), !p.stopki[s].empty()) << s;
                if (p.stopki[s].empty()) continue;
                EXPECT_NEAR(stopka->y, 282, 0.01);
                EXPECT_NEAR(Znajdz(strona, p.stopki[s])->y, 282, 0.01) << p.stopki[s];
            }
            if (p.obliczony) {
                const std::vector<TekstNaStronie> mostki = Strona(2);
                EXPECT_EQ(Napisy(mostki), (Napisy_{"Dodatek wyrażający wpływ mostków liniowych", "wartość obliczeniowa",
                                                    "Powierzchnia przegrody w osiach [m^2]:",
                                                    "Wartość dodatku wyrażającego wpływ mostków liniowych [W/(m^2*K)]:",
                                                    "0,07", Stopka(), "Strona 2 z 2"}));
                EXPECT_NEAR(Znajdz(mostki, "Powierzchnia przegrody w osiach [m^2]:")->y, 65, 0.01);
                EXPECT_NEAR(Znajdz(mostki, "0,07")->y, 77, 0.01);
            }
        });
    }
}

// An addition left at the table value of the items chosen is the standard's; one typed in is the
// designer's.
TEST_F(WydrukUTest, BridgeAdditionsAreLabelledByWhetherTheyHoldTheTableValue)
{
    const std::string Normowa = "- wartość dodatku (normowa) [W/(m^2*K)]:";
    const std::string Projektanta = "- wartość dodatku (podana przez projektanta) [W/(m^2*K)]:";
    struct Przypadek {
        NazwaKontrolki<KlasaKontrolki::PoleWyboru> pole;
        std::function<void(TForm2&)> wybierz;
        NazwaKontrolki<KlasaKontrolki::Edycja> wartosc;
        const char* wpisana; // none: as the choice left it
        std::string etykieta;
    };
    auto lista = [](NazwaKontrolki<KlasaKontrolki::Lista> l, int i) {
        return [l, i](TForm2& k) { Kontrolka(k, l)->UserChoose(i); };
    };
    auto kolejno = [](std::function<void(TForm2&)> a, std::function<void(TForm2&)> b) {
        return [a, b](TForm2& k) { a(k); b(k); };
    };
    const auto pionowe = kolejno(kolejno(lista(ComboBox4, 1), lista(ComboBox5, 2)), lista(ComboBox6, 1));
    const Przypadek przypadki[] = {
        {CheckBox6, pionowe, Edit20, nullptr, Normowa},
        {CheckBox6, pionowe, Edit20, "0,99", Projektanta},
        {CheckBox7, kolejno(lista(ComboBox3, 1), lista(ComboBox7, 2)), Edit21, nullptr, Normowa},
        {CheckBox7, lista(ComboBox3, 0), Edit21, nullptr, Normowa},
        {CheckBox7, lista(ComboBox3, 0), Edit21, "0,10", Projektanta},
        {CheckBox8, lista(ComboBox8, 3), Edit22, nullptr, Normowa},
        {CheckBox8, lista(ComboBox8, 3), Edit22, "0,2", Projektanta},
    };
    Warstwy(1);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(TekstNazwy(p.wartosc)) + (p.wpisana ? p.wpisana : ""));
        Zaznacz(p.pole);
        p.wybierz(*kalkulator);
        if (p.wpisana) Kontrolka(*kalkulator, p.wartosc)->SetText(p.wpisana);
        const std::string wartosc = Kontrolka(*kalkulator, p.wartosc)->Text();
        Pokaz([&] {
            const std::vector<TekstNaStronie> strona = Strona(1);
            const auto etykieta = Znajdz(strona, p.etykieta);
            ASSERT_TRUE(etykieta);
            EXPECT_NEAR(etykieta->x, 50, 0.01);
            std::optional<TekstNaStronie> pole;
            for (const TekstNaStronie& t : strona)
                if (t.tekst == wartosc && std::abs(t.y - etykieta->y) < 0.01) pole = t;
            ASSERT_TRUE(pole);
            EXPECT_NEAR(pole->x, 175, 0.01);
            EXPECT_TRUE(pole->pogrubiony);
        });
        Zaznacz(p.pole);
    }
}

// Where a line of text placed by hand ends: its top and its font's height, millimetres.
long double DolLinii(const TekstNaStronie& t)
{
    TQmDrawFont czcionka;
    czcionka.SetName(t.czcionka);
    czcionka.SetSize(t.rozmiar);
    czcionka.SetStyle(TQmFontStyles{.Bold = t.pogrubiony});
    return t.y + FontHeightInches(czcionka) * 25.4L;
}

// Every correction ticked under thirteen layers: the lines that would reach the footer's line at
// 282 mm go on a second page from 25 mm, with their own steps, and the footers count it; a drawing
// sheet follows unnumbered.
TEST_F(WydrukUTest, TheLongestLayerPageContinuesOnANumberedPage)
{
    Warstwy(13);
    for (auto pole : {CheckBox1, CheckBox3, CheckBox2, CheckBox5, CheckBox6, CheckBox7, CheckBox8}) Zaznacz(pole);
    Kontrolka(*kalkulator, ComboBox3)->UserChoose(1);
    Schemat();
    for (bool typowa : {false, true}) {
        SCOPED_TRACE(typowa);
        Kontrolka(*kalkulator, CheckBoxPrzegrodaTypowa)->SetChecked(typowa);
        Pokaz([&] {
            ASSERT_EQ(okno->Podglad().PageCount(), typowa ? 3 : 2);
            for (int s = 1; s <= 2; ++s) {
                const std::vector<TekstNaStronie> strona = Strona(s);
                const std::string numer = "Strona " + std::to_string(s) + " z 2";
                ASSERT_TRUE(Znajdz(strona, numer)) << numer;
                EXPECT_NEAR(Znajdz(strona, numer)->y, 282, 0.01);
                // Every line drawn by hand ends above the footer's line.
                for (const TekstNaStronie& t : strona) {
                    if (!t.wRamce && t.tekst != Stopka() && t.tekst != numer) {
                        EXPECT_LE(DolLinii(t), 282) << t.tekst;
                    }
                }
            }
            if (typowa) {
                EXPECT_FALSE(Znajdz(Strona(3), Stopka()));
            }
            const std::vector<TekstNaStronie> pierwsza = Strona(1);
            EXPECT_NEAR(Znajdz(pierwsza, "Dodatek z uwagi na nieszczelności w warstwie izolacji")->y, 184, 0.01);
            EXPECT_NEAR(Znajdz(pierwsza, "Dodatek własny [W/(m^2*K)]:")->y, 224, 0.01);
            EXPECT_NEAR(Znajdz(pierwsza, "Dodatek wyrażający wpływ mostków liniowych")->y, 264, 0.01);
            EXPECT_NEAR(Znajdz(pierwsza, "- liczba przecinanych ścian:")->y, 276, 0.01);
            // The line laid out at 280 mm opens the second page; "Otwory", 24 mm under it, follows.
            const std::vector<TekstNaStronie> druga = Strona(2);
            ASSERT_TRUE(Znajdz(druga, "- kubatura przestrzeni [m^3]:"));
            EXPECT_NEAR(Znajdz(druga, "- kubatura przestrzeni [m^3]:")->y, 25, 0.01);
            EXPECT_NEAR(Znajdz(druga, "- kubatura przestrzeni [m^3]:")->x, 50, 0.01);
            ASSERT_TRUE(Znajdz(druga, "Otwory"));
            EXPECT_NEAR(Znajdz(druga, "Otwory")->y, 49, 0.01);
            EXPECT_NEAR(Znajdz(druga, "Otwory")->x, 37.5, 0.01);
            EXPECT_EQ(Znajdz(druga, "Otwory")->rozmiar, 10);
        });
    }
}

TEST_F(WydrukUTest, TheDrawingSheetPlacesLogoDiagramLayersAndTitleBlock)
{
    Warstwy(4);
    Schemat();
    Kontrolka(*kalkulator, CheckBoxPrzegrodaTypowa)->SetChecked(true);
    const int wysokosc = SG().DefaultRowHeight();
    struct Przypadek {
        const char* dostawca;
        int obrazow;   // the diagram and the logo
        long double h; // the logo's height
    };
    const long double w = (210 - 7) - 0.75L * 210;
    for (const Przypadek& p : {Przypadek{"PALU", 2, 0.6L * w}, Przypadek{"BASTERIN", 2, 0.26L * w}, Przypadek{"INNY", 1, 0}}) {
        SCOPED_TRACE(p.dostawca);
        Kontrolka(*kalkulator, ComboBoxDostawcaPrzegrody)->SetText(p.dostawca);
        Pokaz([&] {
            ASSERT_EQ(okno->Podglad().PageCount(), 2);
            const TQmBaseObjectList& obiekty = okno->Podglad().Document().GetPage(2).Objects();
            std::vector<TQmRect> obrazy;
            for (int k = 0; k < obiekty.Count(); ++k)
                if (auto* g = dynamic_cast<TQmGraphicObject*>(obiekty.Items(k))) obrazy.push_back(g->Rect());
            ASSERT_EQ(static_cast<int>(obrazy.size()), p.obrazow);
            const TQmRect diagram = obrazy.back();
            EXPECT_NEAR(diagram.Top * 25.4L, 14 + p.h, 0.01);
            EXPECT_NEAR(diagram.Bottom * 25.4L, p.h + 2.0L / 3 * 203, 0.01);
            if (p.obrazow == 2) {
                EXPECT_NEAR(obrazy[0].Left * 25.4L, 157.5, 0.01);
                EXPECT_NEAR(obrazy[0].Right * 25.4L, 203, 0.01);
                EXPECT_NEAR((obrazy[0].Bottom - obrazy[0].Top) * 25.4L, p.h, 0.01);
            }
            const std::vector<TekstNaStronie> arkusz = Strona(2);
            const auto lp = Znajdz(arkusz, "Lp.");
            ASSERT_TRUE(lp);
            EXPECT_NEAR(lp->y, 2.0L / 3 * 203 + 5 + p.h, 0.01);
            EXPECT_EQ(lp->rozmiar, 6);
            EXPECT_NEAR(Znajdz(arkusz, "WYKONAWCA:")->y, 234.4, 0.01);
            EXPECT_FALSE(Znajdz(arkusz, Stopka()));
        });
        EXPECT_EQ(okno->G().Font().Size(), 8);
        EXPECT_EQ(okno->G().FixedCellFont().Size(), 8);
        EXPECT_EQ(SG().DefaultRowHeight(), wysokosc);
    }
}

TEST_F(WydrukUTest, TheTitleBlockHoldsItsNineLabelsAndTheSeparatorsWithoutFormalData)
{
    Pokaz();
    const std::vector<std::pair<const char*, std::string>> wiersze = {
        {"WYKONAWCA:", ", , "}, {"TYTUŁ:", ""},         {"PRZEGRODA:", " - "},
        {"OBIEKT:", ", , "},    {"INWESTOR:", ", , "},  {"PROJEKTANT:", ", "},
        {"SPRAWDZIŁ:", ", "},   {"DATA:", Kontrolka(*kalkulator, MaskEditData)->Text()}, {"NR RYSUNKU:", ""},
    };
    ASSERT_EQ(okno->SGDaneFormalne->RowCount(), 9);
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(okno->SGDaneFormalne->Cells(0, r), wiersze[static_cast<std::size_t>(r)].first);
        EXPECT_EQ(okno->SGDaneFormalne->Cells(1, r), wiersze[static_cast<std::size_t>(r)].second);
    }
    Kontrolka(*kalkulator, EditNazwaInwestora)->SetText("Gmina");
    Kontrolka(*kalkulator, ComboBoxDostawcaPrzegrody)->SetText("PALU");
    Kontrolka(*kalkulator, EditNazwaPrzegrody)->SetText("SW-1");
    Pokaz();
    EXPECT_EQ(okno->SGDaneFormalne->Cells(1, 4), "Gmina, , ");
    EXPECT_EQ(okno->SGDaneFormalne->Cells(1, 2), "PALU - SW-1");
}

} // namespace
} // namespace orvik::test
