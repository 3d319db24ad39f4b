// The energy-analysis report window on a staged main window: which sections it offers, how it
// builds its pages, what its staging tables hold, how they print, and the business card.
#include "OknoRaportu.h"

#include "platform/services/ProgramInfo.h"
#include "print/QmHeaderFooter.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmMargins.h"
#include "print/QmObjects.h"
#include "print/QmPageList.h"
#include "print/QmPreview.h"
#include "print/QmPrinter.h"
#include "reports/okna/logo.h"
#include "support/UiTest.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <memory>
#include <set>

using namespace orvik;
using namespace orvik::test;
namespace fs = std::filesystem;

namespace {

TEST_F(RaportOknoTest, TheWindowListsItsSectionsAndSetsUpItsPreview)
{
    EXPECT_EQ(okno->Caption(), "ORVIK - podgląd wydruku");
    EXPECT_EQ(okno->ClientWidth(), 727);
    EXPECT_EQ(okno->ClientHeight(), 500);
    EXPECT_TRUE(SprawdzFormularz(*okno, TForm30::Tabela()).empty());
    ASSERT_EQ(okno->CheckLB->Items().Count(), 58);
    const std::pair<int, const char*> podpisy[] = {
        {0, "Strona tytułowa"},
        {4, "Sezonowe zap. na moc cieplną (Q)"},
        {12, "Opt. - ściany zewn. - 8"},
        {44, "Opt. - okna - 32"},
        {45, "Opt. - dach / stropdach / taras - 1"},
        {50, "Opt. - strop nad piwnicą nieogrzewaną - 2"},
        {51, "Opt. - podłoga na gruncie w piwnicy - I strefa"},
        {54, "Opt. - Ściany pom. ogrz. w piwnicy stykające się z gruntem - 3"},
        {55, "Opt. - Strop nad przejazdem"},
        {57, "Porównanie sezonowego zap. na moc cieplną (Q)"},
    };
    for (const auto& [k, podpis] : podpisy) EXPECT_EQ(okno->CheckLB->Items()[k], podpis);

    TPageControl& strony = *Kontrolka(*okno, wydruk::PageControl1);
    EXPECT_TRUE(strony.Pages(0)->TabVisible());
    for (int k = 1; k < strony.PageCount(); ++k) EXPECT_FALSE(strony.Pages(k)->TabVisible()) << k;
    EXPECT_EQ(strony.PageCount(), 8);

    TQmPreview& p = okno->Podglad();
    EXPECT_TRUE(p.Header().Visible());
    EXPECT_TRUE(p.Footer().Visible());
    EXPECT_EQ(p.Footer().CaptionLeft().Caption(), nazwaProgramu + " " + wersjaProgramu);
    EXPECT_EQ(p.Footer().CaptionCenter().Caption(), "Strona {PAGE} z {NUMPAGES}");
    EXPECT_EQ(p.Footer().CaptionCenter().Font().Size(), 10);
    EXPECT_EQ(p.Header().CaptionCenter().Font().Size(), 12);
    EXPECT_NEAR(p.Margins().Left().GetValue(qmMillimeters), 12.7, 0.01);
    EXPECT_NEAR(p.Margins().Bottom().GetValue(qmMillimeters), 12.7, 0.01);
    EXPECT_EQ(p.QmPrinter().PrintColor(), qmMonochrome);
    EXPECT_EQ(p.QmPrinter().PrintQuality(), qmMedium);
    EXPECT_TRUE(p.QmPrinter().Collate());
    EXPECT_EQ(p.QmPrinter().Title, "<document>");
    EXPECT_EQ(okno->MainMenu1->Items(0)->Caption(), "Wydruki");
    EXPECT_EQ(okno->Firma1->Caption(), "Wizytówka");
    EXPECT_EQ(okno->Drukujbiecstron1->Caption(), "Drukuj bieżącą stronę");
    EXPECT_FALSE(okno->ActivateOnReturn());
}

// A slot's section offers the slot's own result page, and every other section lays out a page of
// its own: a slot moved in its table or a section row out of place shows here.
TEST(SekcjeRaportuTest, EachSlotHasTheSectionOfItsResultPageAndTheOthersTheirLayouts)
{
    for (std::size_t k = 0; k < LiczbaSlotow; ++k) {
        const SlotRaportu& slot = SlotyRaportu()[k];
        const SekcjaRaportu& sekcja = OpisSekcji(slot.sekcja);
        EXPECT_EQ(sekcja.kiedy, Dostepnosc::Optymalizacja) << k;
        EXPECT_EQ(*sekcja.strona, PrzegrodyDoOptymalizacji()[k].wyniki.zakladka) << k;
        EXPECT_EQ(slot.sekcja, SekcjaOptymalizacji(PrzegrodyDoOptymalizacji()[k].numer)) << k;
    }
    for (const SekcjaRaportu& sekcja : SekcjeRaportu())
        EXPECT_EQ(sekcja.uklad.has_value(), sekcja.kiedy != Dostepnosc::Optymalizacja) << sekcja.podpis;
}

TEST_F(RaportOknoTest, SectionsAreAvailableWhenTheirResultPagesShow)
{
    struct Przypadek {
        const char* opis;
        std::vector<NazwaStrony> widoczne;
        std::set<int> dostepne;
    };
    const Przypadek przypadki[] = {
        {"before a calculation", {}, {0, 1}},
        {"after E", {velu1::TabSheet2}, {0, 1, 2, 3}},
        {"after E and Q", {velu1::TabSheet2, velu1::TabSheet3}, {0, 1, 2, 3, 4}},
        {"a wall page without the optimisation tab", {velu1::TabSheet29}, {0, 1}},
        {"a wall page with it", {velu1::TabSheet29, velu1::TabSheet4}, {0, 1, 5}},
        {"window rows 8 and 9, roof 4, the passage",
         {velu1::TabSheet23, velu1::TabSheet41, velu1::TabSheet27, velu1::TabSheet18, velu1::TabSheet4},
         {0, 1, 20, 21, 48, 55}},
        {"the optimisation tab alone", {velu1::TabSheet4}, {0, 1}},
        {"a comparison page without the assessment tab", {velu1::TabSheet20, velu1::TabSheet4}, {0, 1}},
        {"both comparison pages with it", {velu1::TabSheet20, velu1::TabSheet21, velu1::TabSheet19}, {0, 1, 56, 57}},
    };
    OsiemOkien();
    for (const Przypadek& p : przypadki) {
        for (auto& [strona, widoczna] : glowne->widocznosci) widoczna = false;
        for (NazwaStrony strona : p.widoczne) glowne->widocznosci[strona] = true;
        Pokaz();
        EXPECT_EQ(Wlaczone(), p.dostepne) << p.opis;
        EXPECT_EQ(Zaznaczone(), p.dostepne) << p.opis;
        EXPECT_EQ(okno->Podglad().PageCount(), static_cast<int>(p.dostepne.size())) << p.opis;
    }
}

TEST_F(RaportOknoTest, TicksBuildThePagesInListOrderAndEveryShowingTicksAgain)
{
    Kontrolka(*Form28, logo::Edit4)->SetText("Zorza");
    glowne->teksty[velu1::Edit1] = "Łódź";
    glowne->teksty[velu1::Edit3] = "ul. Piotrkowska";
    glowne->teksty[velu1::Edit4] = "12";
    glowne->widocznosci[velu1::TabSheet2] = true;
    OsiemOkien();
    Pokaz([&] {
        TQmPreview& p = okno->Podglad();
        EXPECT_EQ(p.Header().CaptionCenter().Caption(), "Analiza energetyczna budynku: Łódź, ul. Piotrkowska 12");
        EXPECT_EQ(p.PageCount(), 4);
        for (int k : {0, 1, 2, 3}) okno->CheckLB->UserToggle(k);
        EXPECT_EQ(p.PageCount(), 1);
        EXPECT_TRUE(Teksty(1).empty());
        okno->CheckLB->UserToggle(3);
        okno->CheckLB->UserToggle(0);
        EXPECT_EQ(p.PageCount(), 2);
        // The title page comes first.
        EXPECT_EQ(Teksty(1), (std::vector<std::string>{"Analiza energetyczna budynku", "Zorza"}));
        EXPECT_EQ(Teksty(2), std::vector<std::string>{"Sezonowe zapotrzebowanie na ciepło do ogrzewania (E)"});
        p.LastPage();
        okno->CheckLB->UserToggle(1);
        EXPECT_EQ(p.CurrentPage(), 1);
        okno->CheckLB->UserToggle(4); // unavailable: nothing happens
        EXPECT_EQ(p.PageCount(), 3);
    });
    EXPECT_EQ(Zaznaczone(), (std::set<int>{0, 1, 3}));
    Pokaz();
    EXPECT_EQ(Zaznaczone(), (std::set<int>{0, 1, 2, 3}));
}

TEST_F(RaportOknoTest, AnEmptyAddressStillGivesTheHeadersCommaAndBlank)
{
    for (NazwaEdycji n : {velu1::Edit1, velu1::Edit3, velu1::Edit4}) glowne->teksty[n] = "";
    Pokaz();
    EXPECT_EQ(okno->Podglad().Header().CaptionCenter().Caption(), "Analiza energetyczna budynku: ,  ");
}

TEST_F(RaportOknoTest, TheCompanyWindowOpenedFromTheReportKeepsTheUsersTicks)
{
    glowne->widocznosci[velu1::TabSheet2] = true;
    OsiemOkien();
    Pokaz(
        [&] {
            okno->CheckLB->UserToggle(2);
            okno->Firma1->UserClick();
            EXPECT_EQ(Teksty(1), (std::vector<std::string>{"Analiza energetyczna budynku", "Spółdzielnia", "Łódź"}));
            EXPECT_FALSE(okno->CheckLB->Checked(2));
            EXPECT_EQ(okno->Podglad().PageCount(), 3);
        },
        [&] {
            Kontrolka(*Form28, logo::Edit4)->SetText("Spółdzielnia");
            Kontrolka(*Form28, logo::Edit1)->SetText("Łódź");
        });
}

TEST_F(RaportOknoTest, StagingTablesHoldTheMainWindowsTextsAndTheirCaptions)
{
    using namespace wydruk;
    Pokaz();
    auto komorka = [&](NazwaSiatki siatka, int c, int r) { return okno->Siatka(siatka).Cells(c, r); };
    struct Oczekiwana {
        NazwaSiatki siatka;
        int c, r;
        const char* tekst;
    };
    const Oczekiwana oczekiwane[] = {
        {SG1, 0, 0, ""}, {SG1, 1, 0, "Adres budynku"}, {SG1, 0, 6, "Fax/e-mail"}, {SG1, 1, 6, "Edit6"},
        {SG1, 2, 1, "Edit7"}, {SG2, 1, 0, "EInwest"}, {SG3, 1, 0, "MaskEdit1"}, {SG3, 1, 3, ""},
        {SG4c, 1, 3, "Edit109"}, {SG4c, 0, 5, "Współczynnik kształtu [1/m]"}, {SG4c, 1, 5, "Edit110"},
        {SG4, 0, 1, "Edit138"}, {SG4, 1, 1, "Edit17"}, {SG4, 2, 8, "Edit32"}, {SG4, 0, 8, "Edit145"},
        {SG4, 0, 9, "RAZEM"}, {SG4, 1, 9, "Edit33"}, {SG4, 2, 9, ""},
        {SG4a, 0, 1, "ComboBox3 - Edit173"}, {SG4a, 1, 1, "Edit34"}, {SG4a, 2, 1, "Edit35"}, {SG4a, 3, 1, "Edit36"},
        {SG4a, 0, 2, "ComboBox5 - Edit174"}, {SG4a, 3, 8, "Edit57"}, {SG4a, 0, 8, "ComboBox11 - Edit180"},
        {SG4a, 0, 9, "ComboBox12 - Edit181"}, {SG4a, 1, 9, "Edit182"}, {SG4a, 2, 9, "Edit183"}, {SG4a, 3, 9, "Edit184"},
        {SG4a, 0, 32, "ComboBox35 - Edit273"}, {SG4a, 1, 32, "Edit274"}, {SG4a, 2, 32, "Edit275"},
        {SG4a, 3, 32, "Edit276"}, {SG4a, 0, 33, "RAZEM"}, {SG4a, 1, 33, "Edit58"}, {SG4a, 3, 33, ""},
        {SG11, 1, 1, "SG2 0,0"}, {SG11, 1, 9, "SG2 0,8"}, {SG11, 0, 9, "Przez przenikanie - strop nad przejazdem"},
        {SG11, 0, 10, "Łączne straty ciepła przez przenikanie w sezonie grzewczym"}, {SG11, 1, 10, "Edit84"},
        {SG11, 1, 11, "Edit88"}, {SG11, 0, 12, "ŁĄCZNE STRATY CIEPŁA"}, {SG11, 1, 12, "Edit94"},
        {SG11a, 1, 3, "Edit115"}, {SG11b, 1, 0, "Edit116"}, {SG11c, 1, 1, "Label76"}, {SG11c, 1, 2, "Label78"},
        {SG5, 0, 1, "Ściany zewnętrzne"}, {SG5, 1, 9, "SG3 0,8"}, {SG5, 1, 10, "SG4 0,0"}, {SG5, 1, 11, "SG4 0,1"},
        {SG5, 1, 12, "Edit85"}, {SG5a, 1, 1, "LabelMiesieczneKoszty"},
        {SG10, 1, 1, "StringGrid30 0,0"}, {SG10, 3, 9, "StringGrid30 2,8"}, {SG10, 3, 11, "Edit147"},
        {SG10, 1, 12, "Edit128"}, {SG10, 2, 12, ""}, {SG10, 3, 12, "Edit130"},
        {SG10a, 2, 3, "Edit133"}, {SG10b, 2, 0, "Edit134"}, {SG10c, 1, 0, "Edit136"},
        {SG12, 2, 9, "StringGrid32 1,8"}, {SG12, 1, 10, "StringGrid31 0,0"}, {SG12, 2, 11, "StringGrid31 1,1"},
        {SG12, 0, 12, "ŁĄCZNE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ DLA BUDYNKU"}, {SG12, 2, 12, "Edit135"},
        {SG12a, 2, 2, "LabelMiesieczneKosztyPo"}, {SG12b, 1, 1, "LabelRoczneOszczednosciProc"},
    };
    for (const Oczekiwana& o : oczekiwane)
        EXPECT_EQ(komorka(o.siatka, o.c, o.r), o.tekst) << TekstNazwy(o.siatka) << " " << o.c << "," << o.r;

    const std::string sg4b[15][3] = {
        {"PRZEGRODA", "POWIERZCHNIA [m^2]", "U [W/(m^2*K)]"},
        {"Dach / stropodach / taras - Edit162", "Edit59", "Edit60"},
        {"Dach / stropodach / taras - Edit163", "Edit148", "Edit149"},
        {"Dach / stropodach / taras - Edit164", "Edit150", "Edit151"},
        {"Dach / stropodach / taras - Edit165", "Edit152", "Edit153"},
        {"Strop nad piwnicą nieogrzewaną - Edit166", "Edit61", "Edit62"},
        {"Strop nad piwnicą nieogrzewaną - Edit167", "Edit154", "Edit155"},
        {"Ściany oddzielające pom. ogrzewane od nieogrzewanych - Edit168", "Edit63", "Edit64"},
        {"Ściany oddzielające pom. ogrzewane od nieogrzewanych - Edit169", "Edit156", "Edit157"},
        {"Podłoga na gruncie w pom. ogrzewanych w piwnicy - I strefa", "Edit65", "Edit66"},
        {"Podłoga na gruncie w pom. ogrzewanych w piwnicy - II strefa", "Edit67", "Edit68"},
        {"Ściany pom. ogrzewanych w piwnicy stykające się z gruntem - Edit170", "Edit69", "Edit70"},
        {"Ściany pom. ogrzewanych w piwnicy stykające się z gruntem - Edit171", "Edit158", "Edit159"},
        {"Ściany pom. ogrzewanych w piwnicy stykające się z gruntem - Edit172", "Edit160", "Edit161"},
        {"Strop nad przejazdem", "Edit71", "Edit72"},
    };
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(komorka(wydruk::SG4b, c, r), sg4b[r][c]) << r << "," << c;

    const char* const sg11[13] = {
        "RODZAJ STRAT CIEPŁA",
        "Przez przenikanie - ściany zewnętrzne",
        "Przez przenikanie - okna i drzwi",
        "Przez przenikanie - dach / stropodach / taras",
        "Przez przenikanie - strop nad piwnicą nieogrzewaną",
        "Przez przenikanie - ściany oddzielające pom. ogrzewane od nieogrzewanych",
        "Przez przenikanie - podłoga na gruncie w pom. ogrzewanych w piwnicy - I strefa",
        "Przez przenikanie - podłoga na gruncie w pom. ogrzewanych w piwnicy - II strefa",
        "Przez przenikanie - ściany pom. ogrzewanych w piwnicy stykające się z gruntem",
        "Przez przenikanie - strop nad przejazdem",
        "Łączne straty ciepła przez przenikanie w sezonie grzewczym",
        "Straty ciepła na podgrzanie powietrza wentylacyjnego w sezonie grzewczym",
        "ŁĄCZNE STRATY CIEPŁA",
    };
    for (int r = 0; r < 13; ++r) EXPECT_EQ(komorka(wydruk::SG11, 0, r), sg11[r]) << r;
    EXPECT_EQ(komorka(wydruk::SG12, 0, 10), "Wentylacja - pomieszczenia użytkowane powyżej 12 godzin na dobę");
    EXPECT_EQ(komorka(wydruk::SG12, 0, 11), "Wentylacja - pomieszczenia użytkowane poniżej 12 godzin na dobę");

    // A value changed between two showings is copied again.
    glowne->teksty[velu1::Edit17] = "120,5";
    Pokaz();
    EXPECT_EQ(komorka(wydruk::SG4, 1, 1), "120,5");
}

TEST_F(RaportOknoTest, StagingTablesHaveTheirShapes)
{
    for (const TabelaRaportu& t : TabeleRaportu()) {
        const TStringGrid& s = okno->Siatka(t.siatka);
        EXPECT_EQ(s.ColCount(), t.kolumny) << TekstNazwy(t.siatka);
        EXPECT_EQ(s.RowCount(), t.wiersze) << TekstNazwy(t.siatka);
        EXPECT_EQ(s.FixedCols(), t.staleKolumny) << TekstNazwy(t.siatka);
        EXPECT_EQ(s.FixedRows(), t.staleWiersze) << TekstNazwy(t.siatka);
        EXPECT_EQ(s.FixedColor() & 0xFFFFFF, 0xE6E6E6u) << TekstNazwy(t.siatka);
        EXPECT_EQ(s.RowHeights(t.wiersze - 1), 24) << TekstNazwy(t.siatka);
        EXPECT_EQ(okno->Drukarka(t.drukarka).Grid()->ColWidth(t.kolumny - 1), t.szerokosci.back()) << TekstNazwy(t.siatka);
    }
    EXPECT_EQ(okno->Siatka(wydruk::SG10).ColWidths(3), 26);
    EXPECT_EQ(okno->Siatka(wydruk::SGOptSp).ColWidths(2), 77);
}

// The cells a grid printer put on page 1, by their text.
struct Komorka {
    std::string tekst;
    bool pogrubiona;
    TQmAlignment wyrownanie;
    long double wysokoscMm;
};

class StyleRaportuTest : public RaportOknoTest {
protected:
    std::vector<Komorka> Drukuj(NazwaDrukarki drukarka)
    {
        TQmPreview& p = okno->Podglad();
        p.Clear();
        okno->Drukarka(drukarka).Print(qmMillimeters, 20, 30, 170);
        std::vector<Komorka> komorki;
        const TQmBaseObjectList& obiekty = p.Document().GetPage(1).Objects();
        for (int k = 0; k < obiekty.Count(); ++k)
            if (auto* t = dynamic_cast<TQmTextBoxObject*>(obiekty.Items(k)))
                komorki.push_back({t->Text(), t->Font()->Style.Bold, t->Alignment(),
                                   t->GetCorner(qmY2, qmMillimeters) - t->GetCorner(qmY1, qmMillimeters)});
        return komorki;
    }
    std::vector<TQmColor> Wypelnienia() const
    {
        std::vector<TQmColor> kolory;
        const TQmBaseObjectList& obiekty = okno->Podglad().Document().GetPage(1).Objects();
        for (int k = 0; k < obiekty.Count(); ++k)
            if (obiekty.Items(k)->GetObjectID() == qmRectangleShapeID)
                kolory.push_back(static_cast<TQmBaseSolidShape*>(obiekty.Items(k))->Brush()->Color);
        return kolory;
    }
    static const Komorka* Znajdz(const std::vector<Komorka>& komorki, const std::string& tekst)
    {
        for (const Komorka& k : komorki)
            if (k.tekst == tekst) return &k;
        return nullptr;
    }
};

TEST_F(StyleRaportuTest, PartitionRowsWithoutDataAreHiddenAndEmptied)
{
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::ScianaZewnetrzna))
        glowne->teksty[w.pole] = glowne->teksty[w.u] = "";
    glowne->teksty[velu1::Edit17] = "100"; // wall 1: area only
    glowne->teksty[velu1::Edit19] = "0";   // wall 2: "0" and nothing
    glowne->teksty[velu1::Edit22] = "0,00"; // wall 3: a U of "0,00" is data
    // Window rows: the data rule over area, U and TR.
    struct Okno {
        const char* pola[3];
        bool widoczny;
    };
    const Okno okna[] = {
        {{"0", "", ""}, false}, {{"", "  ", " 0"}, false}, {{"0,00", "", ""}, true},
        {{"", "", "0,001"}, true}, {{"0", "0", "0,7"}, true},
    };
    const std::vector<WierszPrzegrody> wierszeOkien = WierszeRodzaju(RodzajPrzegrody::Okno);
    for (int r = 1; r <= 8; ++r) {
        const WierszPrzegrody& w = wierszeOkien.at(static_cast<std::size_t>(r - 1));
        glowne->teksty[*w.orientacja] = "S";
        glowne->teksty[*w.opis] = std::to_string(r);
        const NazwaEdycji pola[3] = {w.pole, w.u, *w.tr};
        for (int k = 0; k < 3; ++k) glowne->teksty[pola[k]] = r <= 5 ? okna[r - 1].pola[k] : "";
    }
    Pokaz();

    const auto sciany = Drukuj(wydruk::QmGrid4);
    EXPECT_NE(Znajdz(sciany, "Edit138"), nullptr);
    EXPECT_EQ(Znajdz(sciany, "Edit139"), nullptr);
    EXPECT_NE(Znajdz(sciany, "Edit140"), nullptr);
    EXPECT_EQ(Znajdz(sciany, "Edit141"), nullptr);
    EXPECT_NE(Znajdz(sciany, "RAZEM"), nullptr);
    EXPECT_EQ(okno->Siatka(wydruk::SG4).Cells(0, 2), "");
    EXPECT_EQ(okno->Siatka(wydruk::SG4).Cells(1, 2), "");
    ASSERT_NE(Znajdz(sciany, "TYP ŚCIAN"), nullptr);
    EXPECT_TRUE(Znajdz(sciany, "TYP ŚCIAN")->pogrubiona);
    EXPECT_FALSE(Znajdz(sciany, "Edit138")->pogrubiona);
    EXPECT_EQ(Znajdz(sciany, "100")->wyrownanie, TQmAlignment::Center);
    EXPECT_EQ(Znajdz(sciany, "Edit138")->wyrownanie, TQmAlignment::LeftJustify);
    const long double wysokoscSciany = Znajdz(sciany, "Edit138")->wysokoscMm;

    const auto rzedy = Drukuj(wydruk::QmGrid4a);
    for (int r = 1; r <= 5; ++r) {
        const std::string opis = "S - " + std::to_string(r);
        const Komorka* k = Znajdz(rzedy, opis);
        EXPECT_EQ(k != nullptr, okna[r - 1].widoczny) << r;
        if (!k) {
            EXPECT_EQ(okno->Siatka(wydruk::SG4a).Cells(3, r), "") << r;
        }
    }
    // A printed window row asks for 5 mm (the printer still grows it to its text); a wall row
    // keeps the table's own height.
    TQmGridPrint& drukarka = okno->Drukarka(wydruk::QmGrid4a);
    TQmValue wysokosc(qmInches, 1);
    drukarka.OnGetRowHeight(drukarka, 4, wysokosc);
    EXPECT_NEAR(wysokosc.GetValue(qmMillimeters), 5, 1e-9);
    TQmValue naglowek(qmInches, 1);
    drukarka.OnGetRowHeight(drukarka, 0, naglowek);
    EXPECT_NEAR(naglowek.GetValue(qmInches), 1, 1e-9);
    EXPECT_GT(std::abs(wysokoscSciany - Znajdz(rzedy, "S - 4")->wysokoscMm), 0.5);

    // A rebuild without a new showing hides the same rows: their cells are already empty.
    EXPECT_EQ(Znajdz(Drukuj(wydruk::QmGrid4), "Edit139"), nullptr);
}

TEST_F(StyleRaportuTest, TheChosenVariantAndTheUnitColumnAreFilled)
{
    Pokaz();
    TStringGrid& opt = okno->Siatka(wydruk::SGOptS);
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 15; ++r) opt.SetCells(c, r, std::to_string(c) + "," + std::to_string(r));
    okno->wierszOptimum = 3;
    const auto warianty = Drukuj(wydruk::QmGridOptS);
    int zolte = 0;
    for (TQmColor k : Wypelnienia()) zolte += k == 0x80FFFF;
    EXPECT_EQ(zolte, 6);
    EXPECT_EQ(Znajdz(warianty, "2,7")->wyrownanie, TQmAlignment::Center);
    EXPECT_TRUE(Znajdz(warianty, "2,0")->pogrubiona);
    EXPECT_FALSE(Znajdz(warianty, "2,3")->pogrubiona);

    TStringGrid& par = okno->Siatka(wydruk::SGOptSp);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) par.SetCells(c, r, "p" + std::to_string(c) + std::to_string(r));
    auto szare = [&] {
        int n = 0;
        for (TQmColor k : Wypelnienia()) n += k == 0xE8E8E8;
        return n;
    };
    EXPECT_NE(Znajdz(Drukuj(wydruk::QmGridOptSp), "p05"), nullptr);
    EXPECT_EQ(szare(), 6);
    for (int c = 0; c < 3; ++c) par.SetCells(c, 5, "");
    EXPECT_EQ(Znajdz(Drukuj(wydruk::QmGridOptSp), "p15"), nullptr);
    EXPECT_EQ(szare(), 5);
}

TEST_F(RaportOknoTest, TheCardStandsAtItsPixelsUnderTheScaledLogo)
{
    QImage obraz(200, 100, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    const std::string sciezka = (folder / "logo.png").string();
    obraz.save(QString::fromStdString(sciezka), "PNG");
    Kontrolka(*Form28, logo::Edit4)->SetText("Zorza");
    Kontrolka(*Form28, logo::Edit1)->SetText("Łódź");
    services.files->queuePath(sciezka);
    Kontrolka(*Form28, logo::BitBtn1)->Click();
    okno->wizytowka = {400, 850, 0.5};
    Pokaz();
    // The card is drawn last on the title page: the logo, the name and the town.
    const TQmBaseObjectList& obiekty = okno->Podglad().Document().GetPage(1).Objects();
    ASSERT_GE(obiekty.Count(), 3);
    const int karta = obiekty.Count() - 3;
    auto* logo = dynamic_cast<TQmBaseSolidShape*>(obiekty.Items(karta));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->GetObjectID(), qmGraphicObjectID);
    EXPECT_NEAR(logo->GetCorner(qmX1, qmPixels), 400, 0.01);
    EXPECT_NEAR(logo->GetCorner(qmX2, qmPixels), 500, 0.01);
    EXPECT_NEAR(logo->GetCorner(qmY2, qmPixels), 900, 0.01);
    auto* nazwa = dynamic_cast<TQmTextObject*>(obiekty.Items(karta + 1));
    ASSERT_NE(nazwa, nullptr);
    EXPECT_EQ(nazwa->Text(), "Zorza");
    EXPECT_NEAR(nazwa->GetCorner(qmY1, qmPixels), 918, 0.01);
    EXPECT_TRUE(nazwa->Font()->Style.Italic);
    EXPECT_EQ(nazwa->Font()->Size, 12);
    EXPECT_NEAR(dynamic_cast<TQmBaseSolidShape*>(obiekty.Items(karta + 2))->GetCorner(qmY1, qmPixels), 936, 0.01);
}

TEST_F(RaportOknoTest, CardButtonsMoveAndScaleItAndTheEndStoresThem)
{
    Pokaz([&] {
        Kontrolka(*okno, wydruk::BitBtnP)->UserClick();
        Kontrolka(*okno, wydruk::BitBtnL)->UserClick();
        Kontrolka(*okno, wydruk::BitBtnD)->UserClick();
        Kontrolka(*okno, wydruk::BitBtnD)->UserClick();
    });
    EXPECT_EQ(okno->wizytowka.x, 390);
    EXPECT_EQ(okno->wizytowka.y, 870);
    Application->DestroyForms();
    EXPECT_EQ(Czytaj("paramloga.dta"), "390\r\n870\r\n1,1\r\n");
}

TEST_F(RaportOknoTest, TheLogoShrinksNoFurtherThanATenth)
{
    Pokaz([&] {
        for (int k = 0; k < 15; ++k) Kontrolka(*okno, wydruk::BitBtnM)->UserClick();
        Kontrolka(*okno, wydruk::BitBtnR)->UserClick();
        Kontrolka(*okno, wydruk::BitBtnU)->UserClick();
    });
    EXPECT_NEAR(okno->wizytowka.skala, 0.1, 1e-9);
    EXPECT_EQ(okno->wizytowka.x, 410);
    EXPECT_EQ(okno->wizytowka.y, 840);
    Application->DestroyForms();
    EXPECT_EQ(Czytaj("paramloga.dta"), "410\r\n840\r\n0,1\r\n");
}

// A card file that cannot be used gives the defaults; while the card is not moved, the end leaves
// the file as the user had it.
class ZepsutaWizytowkaTest : public RaportOknoTest {
protected:
    void SetUp() override
    {
        katalog->zapisz("paramloga.dta", zawartosc);
        RaportOknoTest::SetUp();
    }
    const std::string zawartosc = "410\r\n860\r\n1.5\r\n";
};

TEST_F(ZepsutaWizytowkaTest, AnUnusableCardFileStaysWhileTheCardIsNotMoved)
{
    EXPECT_EQ(okno->wizytowka, ParametryLoga{});
    Pokaz();
    Application->DestroyForms();
    EXPECT_EQ(Czytaj("paramloga.dta"), zawartosc);
    EXPECT_TRUE(services.messages->takeShown().empty());
}

TEST_F(ZepsutaWizytowkaTest, AMovedCardIsStoredOverAnUnusableFile)
{
    Pokaz([&] { Kontrolka(*okno, wydruk::BitBtnR)->UserClick(); });
    Application->DestroyForms();
    EXPECT_EQ(Czytaj("paramloga.dta"), "410\r\n850\r\n1\r\n");
}

} // namespace
