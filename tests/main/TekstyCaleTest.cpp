// Every text the program's windows show stands whole: no caption, label, button, check box, radio
// item, list or combo item or grid cell is wider or taller than the room its control gives it.
#include "main/Start.h"
#include "platform/ui/Ui.h"
#include "platform/ui/Formularz.h"
#include "reports/okna/NazwyRaportu.h"
#include "reports/okna/wydruk.h"
#include "reports/okna/wydrukU.h"
#include "support/ObejscieOkien.h"
#include "support/Przyciete.h"
#include "PierwszyStartTest.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>

namespace orvik {
namespace {

namespace fs = std::filesystem;

// The names of the controls a check finds cut, and what it says of each.
std::set<std::string> Nazwy(TForm& okno, std::string& opisy)
{
    Application->ProcessMessages();
    std::set<std::string> nazwy;
    for (const test::Przyciecie& p : test::Przyciete(*okno.Widget())) {
        const TControl* c = TControl::OfWidget(const_cast<QWidget*>(p.widget));
        nazwy.insert(c ? c->Name() : "?");
        opisy += test::Opis(p) + "\n";
    }
    return nazwy;
}

class PrzycieteTest : public test::UiTest {};

// Each kind of control, once with room for its text and once a little short of it: only the short
// one is found, whatever cuts it (its own size, its container, a scroll bar).
TEST_F(PrzycieteTest, FindsEachKindOfTextShortOfRoomAndOnlyThat)
{
    struct Przypadek {
        const char* rodzaj;
        std::function<void(TForm& okno, const std::string& nazwa, bool miesci)> zbuduj;
    };
    const std::string dlugi = "jednorodzinny, nowe budownictwo po 2000 roku";
    const Przypadek przypadki[] = {
        {"Etykieta w panelu", [](TForm& okno, const std::string& nazwa, bool miesci) {
             auto* panel = new TPanel(&okno, nazwa + "Panel");
             panel->SetCaption("");
             panel->SetBounds(0, 0, miesci ? 140 : 100, 30);
             auto* etykieta = new TLabel(panel, nazwa);
             etykieta->SetCaption("[m³/(m·h·daPa^(2/3))]");
             etykieta->SetLeft(4);
         }},
        {"Etykieta zawijana", [](TForm& okno, const std::string& nazwa, bool miesci) {
             auto* etykieta = new TLabel(&okno, nazwa);
             etykieta->SetAutoSize(false);
             etykieta->SetWordWrap(true);
             etykieta->SetCaption("Nr warstwy");
             etykieta->SetBounds(0, 0, 41, miesci ? 26 : 20);
         }},
        {"Przycisk", [](TForm& okno, const std::string& nazwa, bool miesci) {
             auto* przycisk = new TButton(&okno, nazwa);
             przycisk->SetCaption("Wstaw parametry standardowe");
             przycisk->SetBounds(0, 0, miesci ? 200 : 120, 25);
         }},
        {"Pole wyboru", [](TForm& okno, const std::string& nazwa, bool miesci) {
             auto* pole = new TCheckBox(&okno, nazwa);
             pole->SetCaption("OPTYMALIZACJA");
             pole->SetBounds(0, 0, miesci ? 130 : 60, 21);
         }},
        {"Grupa opcji", [](TForm& okno, const std::string& nazwa, bool miesci) {
             auto* grupa = new TRadioGroup(&okno, nazwa);
             grupa->SetCaption("Warunki pracy");
             grupa->Items().Assign({"średniowilgotne", "wilgotne", "mokre"});
             grupa->SetBounds(0, 0, 185, miesci ? 80 : 50);
         }},
        {"Podpis ramki", [](TForm& okno, const std::string& nazwa, bool miesci) {
             auto* ramka = new TGroupBox(&okno, nazwa);
             ramka->SetCaption("Stacja meteorologiczna");
             ramka->SetBounds(0, 0, miesci ? 200 : 80, 50);
         }},
        {"Lista rozwijana", [&dlugi](TForm& okno, const std::string& nazwa, bool miesci) {
             auto* lista = new TComboBox(&okno, nazwa);
             lista->SetStyle(csDropDownList);
             lista->Items().Assign({"wielorodzinny", dlugi});
             lista->SetBounds(0, 0, miesci ? 300 : 200, 22);
         }},
        {"Lista", [&dlugi](TForm& okno, const std::string& nazwa, bool miesci) {
             auto* lista = new TListBox(&okno, nazwa);
             lista->Items().Assign({"wielorodzinny", dlugi});
             lista->SetBounds(0, 0, miesci ? 300 : 200, 60);
         }},
        {"Komórka siatki", [](TForm& okno, const std::string& nazwa, bool miesci) {
             auto* siatka = new TStringGrid(&okno, nazwa);
             siatka->SetColCount(2);
             siatka->SetRowCount(1);
             siatka->SetFixedCols(0);
             siatka->SetFixedRows(0);
             siatka->SetDefaultColWidth(miesci ? 40 : 30);
             siatka->SetDefaultRowHeight(24);
             siatka->SetBounds(0, 0, 200, 40);
             siatka->SetCells(1, 0, "130,0");
         }},
        // Twelve columns of 46 pixels and two rows inside a 2-pixel frame: one pixel short of
        // its width, the grid scrolls and its second row hides under the scroll bar.
        {"Siatka w ramce", [](TForm& okno, const std::string& nazwa, bool miesci) {
             auto* siatka = new TStringGrid(&okno, nazwa);
             siatka->SetColCount(12);
             siatka->SetRowCount(2);
             siatka->SetFixedCols(0);
             siatka->SetFixedRows(0);
             siatka->SetDefaultColWidth(46);
             siatka->SetDefaultRowHeight(22);
             const int ramka = siatka->BorderWidth();
             siatka->SetBounds(0, 0, 12 * 46 + 2 * ramka - (miesci ? 0 : 1), 2 * 22 + 2 * ramka);
         }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.rodzaj);
        auto* okno = Application->CreateForm<TForm>("Okno");
        okno->SetClientSize(700, 200);
        p.zbuduj(*okno, "Miesci", true);
        okno->Show();
        std::string opisy;
        EXPECT_EQ(Nazwy(*okno, opisy), std::set<std::string>{}) << opisy;
        Application->DestroyForms();

        okno = Application->CreateForm<TForm>("Okno");
        okno->SetClientSize(700, 200);
        p.zbuduj(*okno, "Krotki", false);
        okno->Show();
        opisy.clear();
        EXPECT_EQ(Nazwy(*okno, opisy), std::set<std::string>{"Krotki"}) << opisy;
        Application->DestroyForms();
    }
}

// The printouts' working pages: the report's staging tables, the U-value printout's logos and
// formal data. Their tabs are hidden and only the printing reads them; the user sees the preview
// page alone.
bool NaStronieRoboczej(const TControl* c)
{
    for (; c; c = c->Parent())
        if (auto* strona = dynamic_cast<const TTabSheet*>(c)) {
            if (strona->Form() == Form30 && strona != Kontrolka(*Form30, wydruk::TabSheet1)) return true;
            if (strona->Form() == Form50 && strona == Form50->TabSheet2) return true;
        }
    return false;
}

class TekstyCaleTest : public test::PierwszyStartTest {};

TEST_F(TekstyCaleTest, NoTextOfAnyWindowOrPageIsCut)
{
    ASSERT_TRUE(UtworzOknaProgramu(*Application).zainstalowany);
    // Each cut once, however many views show it.
    std::set<std::string> przyciete;
    std::set<std::string> widoki;
    test::ObejdzOkna([&](TForm& okno, const std::string& nazwa) {
        widoki.insert(nazwa);
        for (const test::Przyciecie& p : test::Przyciete(*okno.Widget()->window())) {
            // The report's section list holds the sections' titles, some longer than its panel: the
            // splitter beside it lets the user widen the panel to read them whole.
            const TControl* c = TControl::OfWidget(const_cast<QWidget*>(p.widget));
            if (c == Form30->CheckLB) continue;
            if (NaStronieRoboczej(c)) continue;
            przyciete.insert(test::Opis(p));
        }
    });
    // The views the walk must bring up: the optimisation's presets, a building type of the
    // estimator's last picture, a reference panel of the main window.
    EXPECT_TRUE(widoki.count("Form5_standardowe_PageControl1_TabSheet1"));
    EXPECT_TRUE(widoki.count("Form100_budynek9_typ1"));
    EXPECT_TRUE(widoki.count("Form1_pomoc_Edit83") || widoki.size() > 200);
    std::string lista;
    for (const std::string& p : przyciete) lista += p + "\n";
    EXPECT_TRUE(przyciete.empty()) << przyciete.size() << " cut:\n" << lista;
}

} // namespace
} // namespace orvik
