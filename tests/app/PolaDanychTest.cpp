// The input fields of "Dane formalne" and "Dane do obliczeń" as the user meets them in a new
// window: each control by its name, in its group, with its caption and its default; and a layout
// in which nothing covers anything else.
#include "support/Etykiety.h"
#include "support/OknoTest.h"

#include "app/NazwyPol.h"
#include "app/PolaDanych.h"
#include "calc/KosztyKotlowni.h"
#include "calc/ProdukcjaCiepla.h"
#include "platform/ui/Ui.h"

#include <QWidget>

#include <string>
#include <vector>

namespace orvik::test {

using namespace velu1;
namespace {

std::string Edit(int numer) { return "Edit" + std::to_string(numer); }

struct Pole {
    std::string nazwa;
    std::string grupa;
    std::string podpis;  // the label before it on its own row; "" checks none
    std::string domyslny;
    std::string naglowek = {};  // a label over its column
};

// The catalogue as the description gives it.
std::vector<Pole> Katalog()
{
    std::vector<Pole> p = {
        {"EditTytulProjektu", "Tytuł projektu", "", ""},
        {"EditTypObiektu", "Typ obiektu", "", ""},
        {"EImie", "Dane projektanta", "Imię i nazwisko:", ""},
        {"EUpraw", "Dane projektanta", "Uprawnienia:", ""},
        {"EditSprawdzajacy", "Dane sprawdzającego", "", ""},
        {"EditUprawnieniaSprawdzajacego", "Dane sprawdzającego", "", ""},
        {"MaskEdit1", "Data", "", "  .  .  "},
        {"EInwest", "Inwestor", "", ""},
        {"Edit13", "Dane ogólne", "Liczba mieszkań w budynku:", ""},
        {"Edit14", "Dane ogólne", "Liczba zameldowanych osób:", ""},
        {"Edit15", "Dane ogólne", "Powierzchnia ogrzewana budynku:", ""},
        {"Edit16", "Dane ogólne", "Kubatura ogrzewana:", ""},
        {"Edit33", "Ściany zewnętrzne", "Razem", "0"},
        {"Edit58", "Okna i drzwi", "Razem", "0"},
        {"Edit118", "Obliczeniowe temperatury zewnętrzne", "", ""},
        {"Edit119", "Obliczeniowe temperatury zewnętrzne", "", ""},
        {"Edit59", "Przegrody", "", "", "Dach / stropodach / taras"},
        {"Edit60", "Przegrody", "", ""},
        {"Edit61", "Przegrody", "", "", "Strop nad piwnicą nieogrzewaną"},
        {"Edit62", "Przegrody", "", ""},
        {"Edit63", "Przegrody", "", "", "Ściany oddzielajace pom. ogrzewane od nieogrzewanych"},
        {"Edit64", "Przegrody", "", ""},
        {"Edit65", "Przegrody", "", "", "Podłoga na gruncie w pomieszczeniach ogrzewanych w piwnicy - I strefa"},
        {"Edit66", "Przegrody", "", ""},
        {"Edit67", "Przegrody", "", "", "Podłoga na gruncie w pomieszczeniach ogrzewanych w piwnicy - II strefa"},
        {"Edit68", "Przegrody", "", ""},
        {"Edit69", "Przegrody", "", "", "Ściany pom. ogrzew. w piwnicy stykające się z gruntem"},
        {"Edit70", "Przegrody", "", ""},
        {"Edit71", "Przegrody", "", "", "Strop nad przejazdem"},
        {"Edit72", "Przegrody", "", ""},
        {"Edit73", "Strumień powietrza wentylacyjnego", "Łazienki z WC", ""},
        {"Edit74", "Strumień powietrza wentylacyjnego", "Łazienki z WC", "50", "Wymiana powietrza"},
        {"Edit75", "Strumień powietrza wentylacyjnego", "Kuchnie", ""},
        {"Edit76", "Strumień powietrza wentylacyjnego", "", "70"},
        {"Edit77", "Strumień powietrza wentylacyjnego", "WC", ""},
        {"Edit78", "Strumień powietrza wentylacyjnego", "", "30"},
        {"Edit79", "Strumień powietrza wentylacyjnego", "Korytarze", ""},
        {"Edit80", "Strumień powietrza wentylacyjnego", "", "15"},
        {"Edit86", "Strumień powietrza wentylacyjnego", "", "1", "Ilość wymian"},
        {"Edit87", "Strumień powietrza wentylacyjnego", "Pomieszczenia", ""},
        {"Edit117", "Strumień powietrza wentylacyjnego", "", "0"},
        {"Edit81", "Wymiana powietrza", "w pomieszczeniach użytkowanych PONIŻEJ 12 h/dobę:", ""},
        {"Edit82", "Wymiana powietrza", "w pomieszczeniach użytkowanych POWYŻEJ 12 h/dobę:", ""},
        {"Edit83", "Temperatury obliczeniowe", "", "20"},
        {"ComboBox1", "Temperatury obliczeniowe", "", ""},
        {"ComboBox2", "Stacja meteorologiczna", "", ""},
        {"Edit107", "Zyski ciepła w stosunku do wymagań normowych", "Zyski ciepła:", "100"},
        {"Edit89", "Koszty produkcji ciepła - ciepłownia", "Opłata stała za moc", ""},
        {"Edit90", "Koszty produkcji ciepła - ciepłownia", "Abonament", ""},
        {"Edit91", "Koszty produkcji ciepła - ciepłownia", "Opłata zmienna za zużycie ciepła", ""},
        {"Edit92", "Koszty produkcji ciepła - ciepłownia", "Opłata stała za przesył", ""},
        {"Edit93", "Koszty produkcji ciepła - ciepłownia", "Opłata zmienna za przesył", ""},
        {"Edit96", "Koszty produkcji ciepła - ciepłownia", "Jednostkowa cena ciepła", ""},
        {"ComboBox4", "Koszty produkcji ciepła - lokalna kotłownia", "Typ paliwa", ""},
        {"Edit100", "Koszty produkcji ciepła - lokalna kotłownia", "Wartość opałowa paliwa", ""},
        {"Edit101", "Koszty produkcji ciepła - lokalna kotłownia", "Zużycie paliwa", ""},
        {"Edit114", "Koszty produkcji ciepła - lokalna kotłownia", "Zużycie ciepła", ""},
        {"Edit111", "Koszty produkcji ciepła - lokalna kotłownia", "Jednostkowa cena ciepła", ""},
        {"Edit102", "Koszty produkcji ciepła - lokalna kotłownia", "Koszty paliwa", ""},
        {"Edit103", "Koszty produkcji ciepła - lokalna kotłownia", "Koszty obsługi kotłowni", ""},
        {"Edit104", "Koszty produkcji ciepła - lokalna kotłownia", "ZUS", ""},
        {"Edit105", "Koszty produkcji ciepła - lokalna kotłownia", "Remonty", ""},
        {"Edit106", "Koszty produkcji ciepła - lokalna kotłownia", "Dozór", ""},
        {"Edit99", "Koszty produkcji ciepła - lokalna kotłownia", "Amortyzacja", ""},
        {"Edit112", "Koszty produkcji ciepła - lokalna kotłownia", "Opłaty środowiskowe", ""},
        {"Edit113", "Koszty produkcji ciepła - lokalna kotłownia", "Rzeczywiste roczne koszty ciepła", ""},
        {"Edit277", "Współczynniki korekcyjne", "", ""},
        {"Edit294", "Współczynniki korekcyjne", "", ""},
        {"Edit278", "Współczynniki korekcyjne", "", ""},
        {"Edit279", "Zyski od:", "mieszkańca:", "65"},
        {"Edit280", "Zyski od:", "ciepłej wody na mieszkańca:", "15"},
        {"Edit292", "Zyski od:", "ciepłej wody na mieszkanie:", "25"},
        {"Edit293", "Zyski od:", "gotowania na mieszkanie:", "110"},
        {"Edit281", "Dzieci", "Liczba mieszkań z dziećmi:", ""},
        {"Edit282", "Dzieci", "Dodatek od dzieci:", "15"},
        {"Edit283", "Mieszkania", "Liczba mieszkań", "", "< 50"},
        {"Edit284", "Mieszkania", "Zyski od oświetlenia [W]", "15"},
        {"Edit285", "Mieszkania", "Zyski od urządzeń elektrycznych [W]", "95"},
        {"Edit286", "Mieszkania", "", "", "50 - 100"},
        {"Edit287", "Mieszkania", "", "30"},
        {"Edit288", "Mieszkania", "", "95"},
        {"Edit289", "Mieszkania", "", "", "> 100"},
        {"Edit290", "Mieszkania", "", "45"},
        {"Edit291", "Mieszkania", "Zyski od urządzeń elektrycznych [W]", "95", "> 100"},
    };
    const char* adres[] = {"miejscowość:", "kod pocztowy:", "ulica:", "numer:", "telefon:", "fax/e-mail:"};
    for (int i = 0; i < 6; ++i) {
        p.push_back({Edit(1 + i), "Adres budynku", adres[i], ""});
        p.push_back({Edit(7 + i), "Adres inwestora", adres[i], ""});
    }
    for (int i = 1; i <= 8; ++i) {
        p.push_back({Edit(15 + 2 * i), "Ściany zewnętrzne", "", "", "(bez okien, drzwi)"});
        p.push_back({Edit(16 + 2 * i), "Ściany zewnętrzne", "", "", "U [W/(m²·K)]"});
        p.push_back({Edit(137 + i), "Ściany zewnętrzne", "", std::to_string(i), "Typ ścian"});
    }
    for (int r = 1; r <= 32; ++r) {
        const int pole = r <= 8 ? 31 + 3 * r : 146 + 4 * r;
        p.push_back({Edit(pole), "Okna i drzwi", "", "", "Pole pow. w świetle ościeży"});
        p.push_back({Edit(pole + 1), "Okna i drzwi", "", "", "U [W/(m²·K)]"});
        p.push_back({Edit(pole + 2), "Okna i drzwi", "", "", "TR"});
        p.push_back({Edit(r <= 8 ? 172 + r : 145 + 4 * r), "Okna i drzwi", "", std::to_string(r), "Orientacja i opis"});
    }
    const int dalsze[] = {148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161};
    for (int numer : dalsze) p.push_back({Edit(numer), "Przegrody", "", ""});
    const char* opisy[] = {"1", "2", "3", "4", "1", "2", "1", "2", "1", "2", "3"};
    for (int j = 0; j < 11; ++j) p.push_back({Edit(162 + j), "Przegrody", "", opisy[j], "Symbol"});
    return p;
}

class PolaDanychTest : public OknoTest {};

// The next field the Tab key reaches after a control (the parts of a compound control, such as
// an editable combo box's line, belong to it).
QWidget* NastepnyTab(QWidget* od)
{
    for (QWidget* w = od->nextInFocusChain(); w && w != od; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !od->isAncestorOf(w)) return w;
    return nullptr;
}

// Tab goes down each address before the other one, and from the heat production to the heating
// mode, in the screen order of the groups.
TEST_F(PolaDanychTest, TheTabKeyFollowsTheScreenOrder)
{
    TForm1& okno = UtworzOknoGlowne();
    for (int i = 1; i <= 11; ++i) {
        if (i == 6) continue;
        EXPECT_EQ(NastepnyTab(PoNazwie<TEdit>(okno, Edit(i))->EnsureWidget()), PoNazwie<TEdit>(okno, Edit(i + 1))->EnsureWidget()) << i;
    }
    QWidget* poProdukcji = NastepnyTab(okno.Lista(ComboBoxProdukcjaCiepla)->EnsureWidget());
    ASSERT_NE(poProdukcji, nullptr);
    EXPECT_TRUE(Kontrolka(okno, RadioGroup1)->EnsureWidget()->isAncestorOf(poProdukcji));
}

TEST_F(PolaDanychTest, EveryCataloguedFieldIsInItsGroupWithItsCaptionAndDefault)
{
    TForm1& okno = UtworzOknoGlowne();
    for (const Pole& p : Katalog()) {
        SCOPED_TRACE(p.nazwa);
        TComponent* c = okno.FindComponent(p.nazwa);
        ASSERT_NE(c, nullptr);
        auto* kontrolka = dynamic_cast<TControl*>(c);
        ASSERT_NE(kontrolka, nullptr);
        EXPECT_EQ(Grupa(kontrolka), p.grupa);
        if (auto* pole = dynamic_cast<TEdit*>(c)) { EXPECT_EQ(pole->Text(), p.domyslny); }
        else if (auto* lista = dynamic_cast<TComboBox*>(c)) EXPECT_EQ(lista->Text(), p.domyslny);
        else ADD_FAILURE() << "not an edit or combo box";
        if (!p.podpis.empty()) { EXPECT_TRUE(EtykietaObok(kontrolka, p.podpis, true)) << p.podpis; }
        if (!p.naglowek.empty()) { EXPECT_TRUE(EtykietaNad(kontrolka, p.naglowek)) << p.naglowek; }
    }
}

TEST_F(PolaDanychTest, ListsChecksAndGroupsStartAsANewProject)
{
    TForm1& okno = UtworzOknoGlowne();
    EXPECT_EQ(okno.Lista(ComboBoxProdukcjaCiepla)->Style(), csDropDownList);
    ASSERT_EQ(okno.Lista(ComboBoxProdukcjaCiepla)->Items().Count(), 9);
    EXPECT_EQ(okno.Lista(ComboBoxProdukcjaCiepla)->ItemIndex(), 8);
    EXPECT_EQ(okno.Lista(ComboBoxProdukcjaCiepla)->Text(), "koszt obliczeniowy");
    EXPECT_EQ(okno.Lista(ComboBoxProdukcjaCiepla)->Items()[1], ProdukcjaCiepla[1].tekst);

    const std::vector<std::string> paliwa = {"gaz",  "gaz płynny", "olej opałowy", "węgiel kamienny",
                                             "koks", "biomasa",    "energia elektryczna"};
    TComboBox* paliwo = okno.Lista(ComboBox4);
    EXPECT_EQ(paliwo->Style(), csDropDown);
    EXPECT_EQ(paliwo->ItemIndex(), -1);
    ASSERT_EQ(paliwo->Items().Count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(paliwo->Items()[i], paliwa[static_cast<std::size_t>(i)]);

    TComboBox* tz = okno.Lista(ComboBox1);
    ASSERT_EQ(tz->Items().Count(), 5);
    EXPECT_EQ(tz->Items()[0], "-16");
    EXPECT_EQ(tz->Items()[4], "-24");
    EXPECT_EQ(okno.Lista(ComboBox2)->Style(), csDropDown);
    EXPECT_TRUE(okno.Lista(ComboBox2)->Sorted());

    auto* ogrzewanie = dynamic_cast<TRadioGroup*>(okno.FindComponent("RadioGroup1"));
    ASSERT_NE(ogrzewanie, nullptr);
    EXPECT_EQ(ogrzewanie->Caption(), "Sposób ogrzewania budynku");
    EXPECT_EQ(ogrzewanie->ItemIndex(), 0);
    ASSERT_EQ(ogrzewanie->Items().Count(), 2);
    EXPECT_EQ(ogrzewanie->Items()[0], "ciepłownia");
    EXPECT_EQ(ogrzewanie->Items()[1], "lokalna kotłownia");

    for (int i = 1; i <= 7; ++i) {
        TCheckBox* zmienna = PoNazwie<TCheckBox>(okno, "CheckBox" + std::to_string(i));
        EXPECT_EQ(zmienna->Caption(), "zmienna");
        EXPECT_FALSE(zmienna->Checked());
    }

    TStringGrid* stacja = okno.Siatka(StringGrid1);
    EXPECT_EQ(stacja->ColCount(), 12);
    EXPECT_EQ(stacja->RowCount(), 2);
    EXPECT_EQ(stacja->FixedCols(), 0);
    EXPECT_EQ(stacja->FixedRows(), 0);
    EXPECT_TRUE(stacja->Editing());
    for (int c = 0; c < 12; ++c) EXPECT_EQ(stacja->Cells(c, 0) + stacja->Cells(c, 1), "");

    // District heating and the simplified method.
    EXPECT_TRUE(okno.Ramka(GroupBoxC)->Visible());
    EXPECT_FALSE(okno.Ramka(GroupBoxK)->Visible());
    EXPECT_TRUE(okno.Ramka(GroupBox7)->Visible());
    EXPECT_FALSE(okno.Ramka(GroupBox83)->Visible());
    EXPECT_FALSE(okno.Ramka(GroupBox84)->Visible());
    for (NazwaRamki nazwa : {GroupBox3, GroupBox36, GroupBox37, GroupBox85, GroupBox86, GroupBox87})
        EXPECT_TRUE(okno.Ramka(nazwa)->Visible()) << TekstNazwy(nazwa);

    EXPECT_EQ(dynamic_cast<TMaskEdit*>(okno.Edyta(MaskEdit1))->EditMask(), "!99/99/00;1;_");
    EXPECT_EQ(okno.Edyta(Edit107)->MaxLength(), 3);
}

TEST_F(PolaDanychTest, WindowRowsFaceTheEightOrientationsInTurn)
{
    TForm1& okno = UtworzOknoGlowne();
    const std::vector<std::string> orientacje = {"S", "W", "N", "E", "S-W", "N-W", "N-E", "S-E"};
    const NazwaListy kontrolki[] = {ComboBox3, ComboBox5, ComboBox12, ComboBox35};
    const int wiersze[] = {1, 2, 9, 32};
    for (int i = 0; i < 4; ++i) {
        TComboBox* orientacja = okno.Lista(kontrolki[i]);
        EXPECT_EQ(orientacja->Style(), csDropDownList);
        ASSERT_EQ(orientacja->Items().Count(), 8);
        for (int j = 0; j < 8; ++j) EXPECT_EQ(orientacja->Items()[j], orientacje[static_cast<std::size_t>(j)]);
        EXPECT_EQ(orientacja->ItemIndex(), (wiersze[i] - 1) % 8) << TekstNazwy(kontrolki[i]);
    }
    okno.Lista(ComboBox12)->SetItemIndex(-1);
    okno.Lista(ComboBox35)->SetItemIndex(0);
    okno.UstawOrientacjeOkien();
    EXPECT_EQ(okno.Lista(ComboBox12)->Text(), "S");
    EXPECT_EQ(okno.Lista(ComboBox35)->Text(), "S-E");
}

TEST_F(PolaDanychTest, ShortNamesTotalsAndButtons)
{
    TForm1& okno = UtworzOknoGlowne();
    std::vector<int> opisy = {138, 139, 140, 141, 142, 143, 144, 145, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172};
    for (int r = 1; r <= 32; ++r) opisy.push_back(r <= 8 ? 172 + r : 145 + 4 * r);
    ASSERT_EQ(opisy.size(), 51u);
    for (int numer : opisy) {
        TEdit* opis = PoNazwie<TEdit>(okno, Edit(numer));
        EXPECT_EQ(opis->MaxLength(), 10) << numer;
        EXPECT_EQ(opis->Hint(), "max 10 znaków|Opis może składać się z maksymalnie 10 znaków") << numer;
    }
    // The program writes the derived fields; the user cannot.
    for (NazwaEdycji nazwa : {Edit33, Edit58, Edit117, Edit96, Edit111}) {
        EXPECT_TRUE(okno.Edyta(nazwa)->ReadOnly()) << TekstNazwy(nazwa);
        EXPECT_FALSE(okno.Edyta(nazwa)->Enabled()) << TekstNazwy(nazwa);
    }
    EXPECT_TRUE(okno.Edyta(Edit113)->Enabled());
    EXPECT_EQ(okno.Edyta(Edit101)->Hint(), "jeśli nie znasz zużycia paliwa, to zostaw to pole puste");
    EXPECT_EQ(okno.Edyta(Edit91)->Hint(), "Jeśli inwestor jest płatnikiem VAT, to podaj kwotę NETTO");

    const std::pair<NazwaPrzycisku, const char*> przyciski[] = {
        {BitBtn27, "Oblicz F"}, {BitBtn29, "Oszacuj F"}, {BitBtn18, "Oblicz V"},
        {BitBtn19, "Oblicz zużycie paliwa"}, {BitBtn1, "Dodaj Stację"},
    };
    for (const auto& [nazwa, podpis] : przyciski) EXPECT_EQ(okno.Przycisk(nazwa)->Caption(), podpis);

    // Each "Oblicz U" button stands in the row of the U field it serves, with its "U śr." button.
    struct Wiersz {
        int obliczU;
        int u;
        int srednieU;
    };
    const Wiersz wiersze[] = {
        {3, 18, 30},   {4, 20, 31},   {5, 22, 32},   {6, 24, 33},   {7, 26, 34},   {8, 28, 35},
        {9, 30, 36},   {10, 32, 37},  {11, 60, 38},  {20, 149, 39}, {21, 151, 40}, {22, 153, 41},
        {12, 62, 42},  {23, 155, 43}, {13, 64, 44},  {24, 157, 45}, {14, 66, 46},  {15, 68, 47},
        {16, 70, 48},  {25, 159, 49}, {26, 161, 50}, {17, 72, 51},
    };
    for (const Wiersz& w : wiersze) {
        TBitBtn* obliczU = PoNazwie<TBitBtn>(okno, "BitBtn" + std::to_string(w.obliczU));
        TBitBtn* srednieU = PoNazwie<TBitBtn>(okno, "BitBtn" + std::to_string(w.srednieU));
        EXPECT_EQ(obliczU->Caption(), "Oblicz U");
        EXPECT_EQ(srednieU->Caption(), "U śr.");
        EXPECT_EQ(obliczU->Parent(), PoNazwie<TEdit>(okno, Edit(w.u))->Parent()) << w.obliczU;
        EXPECT_EQ(obliczU->Top() + 1, PoNazwie<TEdit>(okno, Edit(w.u))->Top()) << w.obliczU;
        EXPECT_EQ(srednieU->Top(), obliczU->Top()) << w.srednieU;
    }
}

TEST_F(PolaDanychTest, ReferencePanelsWaitHiddenBesideTheirFields)
{
    TForm1& okno = UtworzOknoGlowne();
    const std::pair<const char*, const char*> panele[] = {
        {"Panel28", "Okna i drzwi"},        {"Panel47", "Okna i drzwi"},
        {"Panel95", "Temperatury obliczeniowe"}, {"Panel207", "Obliczeniowe temperatury zewnętrzne"},
        {"Panel208", "Obliczeniowe temperatury zewnętrzne"}, {"Panel520", "Mieszkania"},
    };
    for (const auto& [nazwa, grupa] : panele) {
        auto* panel = dynamic_cast<TPanel*>(okno.FindComponent(nazwa));
        ASSERT_NE(panel, nullptr) << nazwa;
        EXPECT_FALSE(panel->Visible()) << nazwa;
        EXPECT_EQ(panel->Color(), 0x80FFFFu) << nazwa;
        EXPECT_EQ(Grupa(panel), grupa) << nazwa;
    }
    auto* panel28 = dynamic_cast<TPanel*>(okno.FindComponent("Panel28"));
    EXPECT_TRUE(ZawieraEtykiete(panel28, "U dla okna"));
    EXPECT_TRUE(ZawieraEtykiete(panel28, "okna w standardzie pasywnym"));
    EXPECT_EQ(okno.Przycisk(BitBtn28)->Caption(), "Więcej informacji na stronie internetowej");
    EXPECT_FALSE(okno.Przycisk(BitBtn28)->Visible());
    EXPECT_TRUE(ZawieraEtykiete(dynamic_cast<TPanel*>(okno.FindComponent("Panel208")), "Kotłownie i węzły cieplne"));
}

// Every control that takes input lies inside its group and clear of its neighbours, so a wrong
// row or column in the table shows here.
TEST_F(PolaDanychTest, NoInputCoversAnotherOrLeavesItsGroup)
{
    TForm1& okno = UtworzOknoGlowne();
    std::vector<const TWinControl*> kontenery = {okno.TabSheet0, okno.TabSheet1};
    int sprawdzone = 0;
    while (!kontenery.empty()) {
        const TWinControl* w = kontenery.back();
        kontenery.pop_back();
        std::vector<const TControl*> wejscia;
        for (int i = 0; i < w->ControlCount(); ++i) {
            const TControl* c = w->Controls(i);
            if (dynamic_cast<const TLabel*>(c)) continue;
            if (dynamic_cast<const TGroupBox*>(c) || dynamic_cast<const TScrollBox*>(c) ||
                dynamic_cast<const TRadioGroup*>(c) || dynamic_cast<const TPanel*>(c)) {
                kontenery.push_back(static_cast<const TWinControl*>(c));
                if (c->Parent() == okno.TabSheet1 || c->Align() != alNone) continue;
            }
            wejscia.push_back(c);
        }
        for (std::size_t i = 0; i < wejscia.size(); ++i) {
            const TControl* a = wejscia[i];
            if (w != okno.TabSheet0 && w != okno.TabSheet1 && dynamic_cast<const TScrollBox*>(w) == nullptr) {
                EXPECT_LE(a->Left() + a->Width(), w->Width()) << a->Name();
            }
            for (std::size_t j = i + 1; j < wejscia.size(); ++j) {
                const TControl* b = wejscia[j];
                if (!a->Visible() || !b->Visible()) continue;
                const bool rozlaczne = a->Left() + a->Width() <= b->Left() || b->Left() + b->Width() <= a->Left() ||
                                       a->Top() + a->Height() <= b->Top() || b->Top() + b->Height() <= a->Top();
                EXPECT_TRUE(rozlaczne) << a->Name() << " and " << b->Name();
            }
            ++sprawdzone;
        }
    }
    EXPECT_GT(sprawdzone, 250);
}

// A group shown or hidden by the method or the heating mode moves the groups below it.
TEST_F(PolaDanychTest, HiddenGroupsLeaveNoGap)
{
    TForm1& okno = UtworzOknoGlowne();
    TGroupBox* wspolczynniki = okno.Ramka(GroupBox83);
    TGroupBox* wymiana = okno.Ramka(GroupBox36);
    TGroupBox* wentylacja = okno.Ramka(GroupBox37);
    EXPECT_EQ(wymiana->Top(), wentylacja->Top() + wentylacja->Height() + 4);
    wspolczynniki->SetVisible(true);
    EXPECT_EQ(wspolczynniki->Top(), wentylacja->Top() + wentylacja->Height() + 4);
    EXPECT_EQ(wymiana->Top(), wspolczynniki->Top() + wspolczynniki->Height() + 4);
    wspolczynniki->SetVisible(false);
    EXPECT_EQ(wymiana->Top(), wentylacja->Top() + wentylacja->Height() + 4);

    // The two cost groups take the same place in turn.
    const int cieplownia = okno.Ramka(GroupBoxC)->Top();
    okno.Ramka(GroupBoxK)->SetVisible(true);
    okno.Ramka(GroupBoxC)->SetVisible(false);
    EXPECT_EQ(okno.Ramka(GroupBoxK)->Top(), cieplownia);
}

// A message about a field names it by the captions the user sees on its way down the tab, and the
// tab holds it; a control outside the input tabs has no such place, and asking for one is a fault
// of the asking code, told by its name, never a read of a place that is not there.
TEST(MiejscePolaTest, CostItemsHaveTheirPlaceAndAControlOutsideTheTabsIsAFault)
{
    const std::string lokalnaKotlownia = "Koszty produkcji ciepła - lokalna kotłownia - ";
    const struct {
        NazwaEdycji pole;
        std::string nazwa;
    } przypadki[] = {
        {Edit102, lokalnaKotlownia + "Koszty paliwa"},
        {Edit99, lokalnaKotlownia + "Amortyzacja"},
        {Edit96, "Koszty produkcji ciepła - ciepłownia - Jednostkowa cena ciepła"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(TekstNazwy(p.pole));
        const MiejscePola miejsce = MiejscePolaWejsciowego(p.pole);
        EXPECT_EQ(miejsce.nazwa, p.nazwa);
        EXPECT_EQ(miejsce.strona, 1);
    }
    for (const PozycjaKosztuKotlowni& pozycja : PozycjeKosztowKotlowni)
        EXPECT_EQ(MiejscePolaWejsciowego(pozycja.pole).nazwa.rfind(lokalnaKotlownia, 0), 0u) << TekstNazwy(pozycja.pole);

    try {
        MiejscePolaWejsciowego(Label673);
        ADD_FAILURE() << "a result label was given a place among the input fields";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Label673"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace orvik::test
