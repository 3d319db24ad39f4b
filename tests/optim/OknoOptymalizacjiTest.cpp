// The optimisation input window on its own, the main window's fields as a plain table.
#include "optim/okna/velu5.h"

#include "calc/DaneObliczen.h"
#include "calc/NazwyOknaGlownego.h"
#include "platform/base/SafeReplace.h"
#include "platform/services/Program.h"
#include "platform/ui/Application.h"
#include "project/KatalogMaterialow.h"
#include "support/PolaWPamieci.h"
#include "support/UiTest.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace orvik::test {
namespace {

namespace fs = std::filesystem;
using namespace velu5;

const TPrzegrodaDoOptymalizacji& Slot(int numer) { return PrzegrodyDoOptymalizacji().at(static_cast<std::size_t>(numer - 1)); }

class OknoOptymalizacjiTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        folder = fs::temp_directory_path() / ("orvik-form5-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        katalogProgramu = folder.string();
        const KatalogMaterialow katalog(folder / "MatDoc.dta");
        katalog.dodaj({"Wełna", "0,039"});
        katalog.dodaj({"EPS", "0,040"});

        for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
            if (s.opis) glowne.teksty[*s.opis] = std::to_string(s.numerWRodzaju);
            if (s.orientacja) glowne.teksty[*s.orientacja] = "S";
            glowne.teksty[s.poleU] = "0,30";
        }
        glowne.teksty[velu1::Edit83] = "20";
        glowne.teksty[velu1::ComboBox1] = "-20";
        glowne.teksty[velu1::Edit118] = "-10";
        glowne.teksty[velu1::Edit119] = "5";
        glowne.zaznaczenia[velu1::Tylkooptymalizacja1] = false;

        daneObliczen = TDaneObliczen{};
        WypelnijZerami();

        okno = Application->CreateForm<TForm5>();
        okno->PolaczOknoGlowne({.pola = &glowne,
                                .pokazZakladkeWynikow = [this](bool w) { zakladkaWynikow = w; },
                                .kalkulator = [this] { ++kalkulatory; },
                                .oProgramie = [this] { oProgramie(); }});
    }
    void TearDown() override
    {
        UiTest::TearDown();
        Form5 = nullptr;
        katalogProgramu.clear();
        fs::remove_all(folder);
    }

    // Every area and U of the snapshot "0", as the validation leaves empty fields.
    static void WypelnijZerami()
    {
        auto& d = daneObliczen;
        for (auto* tablica : {&d.scianaZewnPole, &d.scianaZewnU}) tablica->fill("0");
        for (auto* tablica : {&d.oknoPole, &d.oknoU}) tablica->fill("0");
        for (auto* tablica : {&d.dachPole, &d.dachU}) tablica->fill("0");
        d.stropNadPiwnicaPole.fill("0");
        d.stropNadPiwnicaU.fill("0");
        d.scianaPiwnicyPole.fill("0");
        d.scianaPiwnicyU.fill("0");
        for (std::string* p : {&d.scianyZewnPoleRazem, &d.oknaPoleRazem, &d.podlogaStrefa1Pole, &d.podlogaStrefa1U,
                               &d.stropNadPrzejazdemPole, &d.stropNadPrzejazdemU})
            *p = "0";
    }

    TCheckBox* Tick(int slot) const { return okno->PoleWyboru(Slot(slot).poleWyboru); }
    TTabSheet* Strona(int slot) const { return okno->Strona(Slot(slot).zakladka); }
    TTabSheet* Rodzaj(int k) const { return Kontrolka(*okno, PageControl1)->Pages(k); }
    std::vector<std::string> Komunikaty()
    {
        std::vector<std::string> teksty;
        for (const auto& m : services.messages->takeShown()) teksty.push_back(m.text);
        return teksty;
    }
    // Fills an opaque slot's page so that both criteria accept it.
    void WypelnijPrzegrode(int numer)
    {
        const KontrolkiPrzegrody& p = Slot(numer).przegroda;
        Tick(numer)->SetChecked(true);
        okno->Pole(p.lambda)->SetText("0,031");
        okno->Pole(p.tw)->SetText("20");
        okno->Pole(p.tz)->SetText("-20");
        for (int i = 0; i < 14; ++i) okno->Siatka(p.cennik)->SetCells(i, 0, std::to_string(170 + 4 * i));
        okno->Pole(p.liczbaLat)->SetText("30");
        okno->Pole(p.kosztStaly)->SetText("160");
        okno->Pole(p.kosztMaterialu)->SetText("230");
    }
    void WypelnijOkno(int numer, std::vector<int> kolumny)
    {
        const KontrolkiOkna& o = Slot(numer).okno;
        Tick(numer)->SetChecked(true);
        okno->Pole(o.a0)->SetText("3");
        okno->Pole(o.l0)->SetText("3,5");
        okno->Pole(o.tw)->SetText("20");
        okno->Pole(o.tz)->SetText("-20");
        for (auto* siatka : {okno->Siatka(o.siatkaU), okno->Siatka(o.siatkaA), okno->Siatka(o.cennik)})
            for (int i = 0; i < 14; ++i) siatka->SetCells(i, 0, "");
        for (int k : kolumny) {
            okno->Siatka(o.siatkaU)->SetCells(k, 0, "1," + std::to_string(k + 1));
            okno->Siatka(o.siatkaA)->SetCells(k, 0, "0,3");
            okno->Siatka(o.cennik)->SetCells(k, 0, std::to_string(500 + k));
        }
    }

    fs::path folder;
    PolaWPamieci glowne;
    TForm5* okno = nullptr;
    bool zakladkaWynikow = false;
    int kalkulatory = 0;
    std::function<void()> oProgramie = [] {};
};

TEST_F(OknoOptymalizacjiTest, ActivationShowsThePartitionsWithDataInBothModes)
{
    auto& d = daneObliczen;
    d.scianaZewnU[0] = "0,3";        // a wall U without any area
    d.oknaPoleRazem = "10";
    d.oknoPole[6] = "10";            // window row 7 ("N-E")
    d.oknoU[6] = "-2";               // a negative value counts
    d.dachU[1] = "0,2";              // roofs with U but no area: the tab without pages
    d.podlogaStrefa1Pole = "5";
    d.podlogaStrefa1U = "0,5";
    Tick(1)->SetChecked(true);       // a hidden page keeps its tick

    okno->FormActivate();
    const std::vector<bool> pelny = {false, true, true, false, true, false, false};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Rodzaj(k)->TabVisible(), pelny[static_cast<std::size_t>(k)]) << k;
    for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji())
        EXPECT_EQ(Strona(s.numer)->TabVisible(), s.numer == 15 || s.numer == 47) << s.numer;
    EXPECT_TRUE(Tick(1)->Checked());

    // Only optimisation: walls and windows by their U sums, their pages still by area × U.
    glowne.zaznaczenia[velu1::Tylkooptymalizacja1] = true;
    d.oknaPoleRazem = "0";
    okno->FormActivate();
    EXPECT_TRUE(Rodzaj(0)->TabVisible());
    EXPECT_FALSE(Strona(1)->TabVisible());
    EXPECT_TRUE(Rodzaj(1)->TabVisible());
    EXPECT_TRUE(Strona(15)->TabVisible());
}

TEST_F(OknoOptymalizacjiTest, ActivationWritesCaptionsAndULabelsAsTheMainWindowHoldsThem)
{
    glowne.teksty[*Slot(9).opis] = "1";
    glowne.teksty[Slot(1).poleU] = "0,3";
    glowne.teksty[Slot(2).poleU] = "";
    glowne.teksty[*Slot(1).opis] = "Północ";
    okno->FormActivate();
    EXPECT_EQ(Strona(9)->Caption(), "S - 1");
    EXPECT_EQ(Strona(1)->Caption(), "Północ");
    EXPECT_EQ(Strona(47)->Caption(), "Podłoga na gruncie w piwnicy");
    EXPECT_EQ(Kontrolka(*okno, Slot(1).etykietaU)->Caption(), "U  = 0,3 W/(m^2*K)");
    EXPECT_EQ(Kontrolka(*okno, Slot(2).etykietaU)->Caption(), "U  =  W/(m^2*K)");
    EXPECT_EQ(okno->Lista(Slot(1).przegroda.material)->Items().Count(), 2);
}

// Every control of the window with its enabled state.
std::map<const TControl*, bool> Dostepnosc(const TWinControl& kontener)
{
    std::map<const TControl*, bool> stany;
    for (int i = 0; i < kontener.ControlCount(); ++i) {
        const TControl* c = kontener.Controls(i);
        stany[c] = c->Enabled();
        if (auto* w = dynamic_cast<const TWinControl*>(c)) stany.merge(Dostepnosc(*w));
    }
    return stany;
}

bool Wewnatrz(const TControl* c, const TWinControl* kontener)
{
    for (const TWinControl* p = c->Parent(); p; p = p->Parent())
        if (p == kontener) return true;
    return false;
}

TEST_F(OknoOptymalizacjiTest, Window15sTickEnablesExactlyItsPage)
{
    const TPrzegrodaDoOptymalizacji& slot = Slot(23); // window or door row 15
    const TWinControl* strona = Strona(23);
    okno->Pole(slot.okno.a0)->SetText("3");
    const auto przed = Dostepnosc(*okno);
    Tick(23)->SetChecked(true);
    const auto po = Dostepnosc(*okno);
    int zmienione = 0;
    for (const auto& [kontrolka, byla] : przed) {
        const bool naStronie = Wewnatrz(kontrolka, strona) && kontrolka != Tick(23) &&
                               kontrolka->Name() != TekstNazwy(slot.etykietaU);
        EXPECT_EQ(po.at(kontrolka), naStronie ? true : byla) << kontrolka->Name();
        if (naStronie) { EXPECT_FALSE(byla) << kontrolka->Name(); }
        zmienione += po.at(kontrolka) != byla;
    }
    EXPECT_GT(zmienione, 10);
    for (const NazwaSiatki siatka : {slot.okno.siatkaU, slot.okno.siatkaA, slot.okno.cennik})
        EXPECT_TRUE(okno->Siatka(siatka)->Enabled()) << TekstNazwy(siatka);
    Tick(23)->SetChecked(false);
    EXPECT_EQ(Dostepnosc(*okno), przed);
    EXPECT_EQ(okno->Pole(slot.okno.a0)->Text(), "3");
}

TEST_F(OknoOptymalizacjiTest, TheCriterionSwitchesTheGroupsAndTheHeight)
{
    auto grupy = [this](bool spbt, bool npv) {
        for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
            if (s.jestOknem()) continue;
            EXPECT_EQ(Kontrolka(*okno, s.przegroda.grupaSPBT)->Visible(), spbt) << s.numer;
            EXPECT_EQ(Kontrolka(*okno, s.przegroda.grupaNPV)->Visible(), npv) << s.numer;
        }
    };
    EXPECT_TRUE(okno->SPBT1->Checked());
    EXPECT_EQ(okno->ClientHeight(), 369);
    okno->SPBT1Click(); // already chosen: nothing changes
    EXPECT_EQ(okno->ClientHeight(), 369);
    grupy(true, false);

    okno->NPV1->Click();
    EXPECT_TRUE(okno->NPV1->Checked());
    EXPECT_FALSE(okno->SPBT1->Checked());
    EXPECT_EQ(okno->ClientHeight(), 459);
    EXPECT_TRUE(Kontrolka(*okno, GroupBox16)->Visible());
    grupy(false, true);
    okno->NPV1Click();
    EXPECT_EQ(okno->ClientHeight(), 459);

    okno->SPBT1->Click();
    EXPECT_EQ(okno->ClientHeight(), 369);
    EXPECT_FALSE(Kontrolka(*okno, GroupBox16)->Visible());
    grupy(true, false);
}

TEST_F(OknoOptymalizacjiTest, ReturningFromTheAboutWindowRebuildsThePagesAndKeepsTheInputs)
{
    daneObliczen.scianyZewnPoleRazem = "100";
    daneObliczen.scianaZewnPole[0] = "100";
    daneObliczen.scianaZewnU[0] = "0,3";
    TForm* oProgramieOkno = Application->CreateForm<TForm>("FormOProgramie");
    oProgramie = [oProgramieOkno] { oProgramieOkno->ShowModal(); };
    int aktywacje = 0;
    const auto aktywuj = okno->OnActivate;
    okno->OnActivate = [&] {
        ++aktywacje;
        aktywuj();
    };
    Application->SetModalPump([&](TForm& forma) {
        if (&forma == oProgramieOkno) {
            forma.SetModalResult(mrOk);
            return;
        }
        if (aktywacje == 1) {
            WypelnijPrzegrode(1);
            okno->Lista(Slot(1).przegroda.material)->UserChoose(1);
            EXPECT_EQ(okno->Pole(Slot(1).przegroda.lambda)->Text(), "0,039");
            glowne.teksty[*Slot(1).opis] = "Nowa";
            glowne.teksty[Slot(1).poleU] = "0,25";
            okno->OProgramie1->Click();
            return;
        }
        forma.Close();
    });
    EXPECT_EQ(okno->ShowModal(), mrCancel);
    EXPECT_EQ(aktywacje, 2);
    EXPECT_EQ(Strona(1)->Caption(), "Nowa");
    EXPECT_TRUE(Strona(1)->TabVisible());
    EXPECT_EQ(Kontrolka(*okno, Slot(1).etykietaU)->Caption(), "U  = 0,25 W/(m^2*K)");
    EXPECT_TRUE(Tick(1)->Checked());
    TComboBox* material = okno->Lista(Slot(1).przegroda.material);
    EXPECT_EQ(material->Text(), "Wełna");
    EXPECT_EQ(material->ItemIndex(), -1);
    EXPECT_EQ(okno->Pole(Slot(1).przegroda.lambda)->Text(), "0,039");
    // The close box gathers nothing.
    EXPECT_EQ(okno->parametrySPBT[0].tw, 0);
}

TEST_F(OknoOptymalizacjiTest, TheChecksNameTheFirstFailingPartitionAndShowItsPage)
{
    struct Przypadek {
        const char* opis;
        bool npv;
        std::function<void()> przygotuj;
        std::string komunikat; // "" when the command goes through
        int strona, stronaRodzaju;
    };
    // λ comes from the material catalogue, not from typing: a bad one is named.
    const std::string zlaLambda = " Wartość podana w polu \"Współczynnik przewodzenia ciepła λ\" jest błędna.";
    const std::vector<Przypadek> przypadki = {
        {"an empty price cell under SPBT", false, [&] { okno->Siatka(Slot(3).przegroda.cennik)->SetCells(5, 0, ""); },
         "Błąd - ściany zewnętrzne - 3!", 0, 2},
        {"the same cell under NPV", true, [&] { okno->Siatka(Slot(3).przegroda.cennik)->SetCells(5, 0, ""); }, "", -1, -1},
        {"a wall before a window", false,
         [&] {
             okno->Pole(Slot(3).przegroda.lambda)->SetText("abc");
             okno->Pole(Slot(9).okno.tz)->SetText("20,5");
         },
         "Błąd - ściany zewnętrzne - 3!" + zlaLambda, 0, 2},
        {"a window column with a price only", false, [&] { okno->Siatka(Slot(10).okno.cennik)->SetCells(7, 0, "5"); },
         "Błąd - okna i drzwi - S - 2!", 1, 1},
        {"101 years", true, [&] { okno->Pole(Slot(47).przegroda.liczbaLat)->SetText("101"); },
         "Błąd - podłoga na gruncie w piwnicy!", 4, -1},
        {"100 years", true, [&] { okno->Pole(Slot(47).przegroda.liczbaLat)->SetText("100"); }, "", -1, -1},
        {"0 years", true, [&] { okno->Pole(Slot(47).przegroda.liczbaLat)->SetText("0"); },
         "Błąd - podłoga na gruncie w piwnicy!", 4, -1},
        {"-1 years", true, [&] { okno->Pole(Slot(47).przegroda.liczbaLat)->SetText("-1"); },
         "Błąd - podłoga na gruncie w piwnicy!", 4, -1},
        // Values no building can have, as typed.
        {"λ 0 under NPV", true, [&] { okno->Pole(Slot(44).przegroda.lambda)->SetText("0"); },
         "Błąd - dach / stropodach / taras - 4!" + zlaLambda, 2, -1},
        {"λ 5000 under SPBT", false, [&] { okno->Pole(Slot(47).przegroda.lambda)->SetText("5000"); },
         "Błąd - podłoga na gruncie w piwnicy!" + zlaLambda, 4, -1},
        {"a negative price under SPBT", false, [&] { okno->Siatka(Slot(3).przegroda.cennik)->SetCells(0, 0, "-5"); },
         "Błąd - ściany zewnętrzne - 3!", 0, 2},
        {"a material cost of 0 under NPV", true, [&] { okno->Pole(Slot(51).przegroda.kosztMaterialu)->SetText("0"); },
         "Błąd - strop nad przejazdem!", 6, -1},
        {"a window variant's U of 2147483648", false, [&] { okno->Siatka(Slot(10).okno.siatkaU)->SetCells(1, 0, "2147483648"); },
         "Błąd - okna i drzwi - S - 2!", 1, 1},
        {"a window's tw of 101", true, [&] { okno->Pole(Slot(9).okno.tw)->SetText("101"); }, "Błąd - okna i drzwi - S - 1!", 1, 0},
        {"a discount rate of -100", true, [&] { okno->Pole(Edit47)->SetText("-100"); }, "Błąd - parametry ekonomiczne!", 0, 0},
        {"a discount rate of -100 under SPBT", false, [&] { okno->Pole(Edit47)->SetText("-100"); }, "", -1, -1},
        {"an unticked slot's λ of 0", true, [&] { Tick(44)->SetChecked(false); okno->Pole(Slot(44).przegroda.lambda)->SetText("0"); },
         "", -1, -1},
        {"years ignored under SPBT", false, [&] { okno->Pole(Slot(47).przegroda.liczbaLat)->SetText(""); }, "", -1, -1},
        {"an empty discount rate", true, [&] { okno->Pole(Edit47)->SetText(""); }, "Błąd - parametry ekonomiczne!", 0, 0},
        {"the passage ceiling", false, [&] { okno->Pole(Slot(51).przegroda.tw)->SetText(" "); }, "Błąd - strop nad przejazdem!",
         6, -1},
        {"an unticked slot is never examined", false, [&] { Tick(44)->SetChecked(false); okno->Pole(Slot(44).przegroda.tw)->SetText("x"); },
         "", -1, -1},
    };
    for (const Przypadek& p : przypadki) {
        for (int numer : {3, 44, 47, 51}) WypelnijPrzegrode(numer);
        WypelnijOkno(9, {0});
        WypelnijOkno(10, {0, 1});
        okno->Pole(Edit47)->SetText("8");
        okno->Pole(Edit48)->SetText("2");
        (p.npv ? okno->NPV1Click() : okno->SPBT1Click());
        Kontrolka(*okno, PageControl1)->SetActivePageIndex(3);
        okno->SetModalResult(mrNone);
        okno->parametrySPBT[2].tw = -99;
        okno->parametryNPV[2].tw = -99;
        p.przygotuj();
        okno->PRZEPROWADOPTYMALIZACJ1->Click();
        const auto komunikaty = Komunikaty();
        if (p.komunikat.empty()) {
            EXPECT_TRUE(komunikaty.empty()) << p.opis;
            EXPECT_EQ(okno->ModalResult(), mrOk) << p.opis;
            EXPECT_EQ(p.npv ? okno->parametryNPV[2].tw : okno->parametrySPBT[2].tw, 20) << p.opis;
            continue;
        }
        EXPECT_EQ(komunikaty, std::vector<std::string>{p.komunikat}) << p.opis;
        EXPECT_EQ(okno->ModalResult(), mrNone) << p.opis;
        EXPECT_EQ(okno->parametrySPBT[2].tw, -99) << p.opis; // nothing gathered
        EXPECT_EQ(okno->parametryNPV[2].tw, -99) << p.opis;
        EXPECT_EQ(Kontrolka(*okno, PageControl1)->ActivePageIndex(), p.strona) << p.opis;
        if (p.stronaRodzaju >= 0) {
            const std::string strony = TekstNazwy(*PrzegrodyDoOptymalizacji()[0].opisRodzaju().kontrolkaStronWejsciowych);
            const TPageControl* wewnetrzna = Kontrolka(*okno, p.strona == 1 ? PageControl6 : PageControl2);
            EXPECT_EQ(wewnetrzna->ActivePageIndex(), p.stronaRodzaju) << p.opis << strony;
        }
    }
}

TEST_F(OknoOptymalizacjiTest, GatheringFillsTheRecordsOfTheTickedPages)
{
    WypelnijPrzegrode(42); // roof 2: record 13
    WypelnijPrzegrode(47); // the basement floor: record 10
    WypelnijOkno(13, {0, 1, 3});
    okno->PRZEPROWADOPTYMALIZACJ1Click();
    EXPECT_TRUE(zakladkaWynikow);
    EXPECT_EQ(okno->ModalResult(), mrOk);
    for (std::size_t r : {10u, 13u}) {
        EXPECT_FLOAT_EQ(okno->parametrySPBT[r].lambdaDocieplenia, 0.031f) << r;
        EXPECT_FLOAT_EQ(okno->parametrySPBT[r].cenyDocieplenia[13], 222.0f) << r;
        EXPECT_EQ(okno->parametrySPBT[r].tz, -20) << r;
    }
    const TParametryWymianyOkna& w = okno->parametryOkien[4];
    EXPECT_EQ(w.liczbaWariantow, 3);
    EXPECT_FLOAT_EQ(w.uWariantow[2], 1.4f); // column 3 is the third variant
    EXPECT_FLOAT_EQ(w.cenyWariantow[2], 503.0f);

    // NPV next: the SPBT records stay; fewer columns hand over fewer variants.
    okno->Pole(Slot(42).przegroda.tz)->SetText("-5");
    WypelnijOkno(13, {2});
    okno->Pole(Edit47)->SetText("8");
    okno->Pole(Edit48)->SetText("2,5");
    okno->NPV1Click();
    okno->PRZEPROWADOPTYMALIZACJ1Click();
    EXPECT_EQ(okno->parametrySPBT[13].tz, -20);
    EXPECT_EQ(okno->parametryNPV[13].liczbaLat, 30);
    EXPECT_FLOAT_EQ(okno->parametryNPV[10].kosztMaterialu, 230.0f);
    EXPECT_FLOAT_EQ(okno->parametryEkonomiczne.stopaWzrostuKosztow, 2.5f);
    EXPECT_EQ(okno->parametryOkien[4].liczbaWariantow, 1);
    EXPECT_FLOAT_EQ(okno->parametryOkien[4].uWariantow[0], 1.3f);
    EXPECT_FLOAT_EQ(okno->parametryOkien[4].uWariantow[1], 0.0f);
}

TEST_F(OknoOptymalizacjiTest, NothingTickedClosesWithItsMessageAndHidesTheResultTab)
{
    okno->PRZEPROWADOPTYMALIZACJ1Click();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Nie wybrano przegród do optymalizacji!"});
    EXPECT_FALSE(zakladkaWynikow);
    EXPECT_EQ(okno->ModalResult(), mrOk);
}

TEST_F(OknoOptymalizacjiTest, PresetsFillTheirPagesByKind)
{
    okno->WstawParametryStandardowe(Slot(45)); // a basement ceiling: one decimal, tz of the basement
    const KontrolkiPrzegrody& p = Slot(45).przegroda;
    EXPECT_EQ(okno->Lista(p.material)->Text(), "Styropian KAMO DELTRA KAMO-12");
    EXPECT_EQ(okno->Pole(p.lambda)->Text(), "0,042");
    EXPECT_EQ(okno->Siatka(p.cennik)->Cells(0, 0), "130,0");
    EXPECT_EQ(okno->Siatka(p.cennik)->Cells(13, 0), "195,0");
    EXPECT_EQ(okno->Pole(p.tz)->Text(), "5");
    EXPECT_EQ(okno->Pole(p.kosztMaterialu)->Text(), "165");

    Tick(41)->SetChecked(true);
    Kontrolka(*okno, Slot(41).przyciskStandardowy)->Click();
    EXPECT_EQ(okno->Pole(Slot(41).przegroda.tz)->Text(), "-10"); // the attic
    EXPECT_EQ(okno->Siatka(Slot(41).przegroda.cennik)->Cells(13, 0), "82");

    const KontrolkiOkna& o = Slot(9).okno;
    okno->Siatka(o.siatkaU)->SetCells(5, 0, "1,1");
    Tick(9)->SetChecked(true);
    Kontrolka(*okno, Slot(9).przyciskStandardowy)->Click();
    EXPECT_EQ(okno->Siatka(o.siatkaU)->Cells(3, 0), "1,3");
    EXPECT_EQ(okno->Siatka(o.cennik)->Cells(0, 0), "499");
    EXPECT_EQ(okno->Siatka(o.siatkaU)->Cells(5, 0), "1,1"); // later variants stay
    EXPECT_EQ(okno->Pole(o.tz)->Text(), "-20");
}

TEST_F(OknoOptymalizacjiTest, MaterialsAreChosenDeletedAndAdded)
{
    daneObliczen.scianyZewnPoleRazem = "100";
    daneObliczen.scianaZewnPole[0] = "100";
    daneObliczen.scianaZewnU[0] = "0,3";
    okno->FormActivate();
    Tick(1)->SetChecked(true);
    const KontrolkiPrzegrody& p = Slot(1).przegroda;
    TComboBox* material = okno->Lista(p.material);
    TEdit* lambda = okno->Pole(p.lambda);
    // The window is not shown: choices are made from code, with the change handler run.
    material->SetItemIndex(0); // "EPS" sorts first
    material->OnChange();
    EXPECT_EQ(lambda->Text(), "0,040");
    material->SetText("Coś innego"); // matches no item
    EXPECT_EQ(lambda->Text(), "0,040");

    material->SetItemIndex(0);
    services.messages->queueAnswer(MsgResult::Yes);
    okno->UsunMaterial(*material, *lambda);
    EXPECT_EQ(material->Text(), "");
    EXPECT_EQ(lambda->Text(), "");
    EXPECT_EQ(okno->Lista(Slot(51).przegroda.material)->Items().Count(), 1);
    EXPECT_EQ(fs::file_size(folder / "MatDoc.dta"), 112u);
    Komunikaty();

    services.input->queueAnswer("Wełna");
    services.input->queueAnswer("0,035");
    okno->DodajMaterial(Slot(1));
    services.input->queueAnswer("Płyta");
    services.input->queueAnswer("0.035");
    okno->DodajMaterial(Slot(1));
    EXPECT_EQ(Komunikaty().size(), 2u);
    services.input->queueAnswer("Płyta PIR");
    services.input->queueAnswer("0,023");
    okno->DodajMaterial(Slot(1));
    EXPECT_TRUE(Komunikaty().empty());
    EXPECT_EQ(material->Text(), "Płyta PIR");
    EXPECT_EQ(material->ItemIndex(), 0);
    EXPECT_EQ(lambda->Text(), "0,023");
    EXPECT_EQ(okno->Lista(Slot(51).przegroda.material)->Items().Count(), 2);
}

// "Dodaj Materiał" takes only a λ the optimisation takes: what it refuses is said naming λ and its
// range, and never reaches the catalogue.
TEST_F(OknoOptymalizacjiTest, AddingAMaterialRefusesAConductivityTheOptimisationRefuses)
{
    okno->FormActivate();
    Tick(1)->SetChecked(true);
    const KatalogMaterialow katalog(folder / "MatDoc.dta");
    const struct {
        const char* lambda;
        bool przyjeta;
    } przypadki[] = {
        {"0,0001", false}, {"5000", false}, {"0,0009", false}, {"1000,1", false}, {"0", false}, {"-0,03", false},
        {"0,001", true},   {"1000", true},  {"0,035", true},
    };
    int numer = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.lambda);
        const std::size_t przed = katalog.wczytaj().pozycje.size();
        services.input->queueAnswer("Materiał " + std::to_string(++numer));
        services.input->queueAnswer(p.lambda);
        okno->DodajMaterial(Slot(1));
        const auto komunikaty = Komunikaty();
        if (p.przyjeta) {
            EXPECT_TRUE(komunikaty.empty());
            EXPECT_EQ(katalog.wczytaj().pozycje.size(), przed + 1);
            EXPECT_EQ(okno->Pole(Slot(1).przegroda.lambda)->Text(), p.lambda);
            continue;
        }
        EXPECT_EQ(komunikaty, std::vector<std::string>{"Współczynnik przewodzenia ciepła λ musi być liczbą od 0,001 do 1000 "
                                                       "(np. 0,035) zapisaną najwyżej 10 znakami."});
        EXPECT_EQ(katalog.wczytaj().pozycje.size(), przed);
    }
    // What the lists offer, the optimisation's own check of a page takes.
    for (const PozycjaMaterialu& m : katalog.wczytaj().pozycje) {
        TekstyPrzegrody strona;
        strona.lambda = m.material.lambda;
        strona.tw = "20";
        strona.liczbaLat = "30";
        strona.kosztStaly = "160";
        strona.kosztMaterialu = "230";
        EXPECT_FALSE(SprawdzPrzegrodeNPV(strona)) << m.material.nazwa;
    }
}

TEST_F(OknoOptymalizacjiTest, CreationImportsNewMaterialsAndMakesTheConductivitiesReadOnly)
{
    fs::create_directories(folder / "MatOpt");
    {
        std::ofstream out(folder / "MatOpt" / "nowe.dta", std::ios::binary);
        const RecordBuffer r = TMaterialDocieplenia{"Celuloza", "0,039"}.zakoduj();
        out.write(reinterpret_cast<const char*>(r.bytes().data()), 112);
    }
    fs::create_symlink(folder / "brak", folder / "MatOpt" / "zly.dta");
    TForm5* drugie = Application->CreateForm<TForm5>();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{
                                "Materiały z pliku \"zly.dta.imp\" nie zostały zaimportowane. Nie można odczytać pliku \"" +
                                (folder / "MatOpt" / "zly.dta.imp").string() +
                                "\": nie ma takiego pliku ani folderu. Dowiązanie do pliku \"" + (folder / "brak").string() +
                                "\" czeka w folderze MatOpt pod nazwą \"zly.dta.imp\", a plik, na który wskazuje, pozostał "
                                "bez zmian. Nie będzie importowany ponownie; aby go zaimportować przy następnym "
                                "uruchomieniu programu, usuń najpierw przyczynę błędu, a potem zmień jego rozszerzenie "
                                "na .dta."});
    std::vector<std::string> nazwy;
    for (const auto& p : KatalogMaterialow(folder / "MatDoc.dta").wczytaj().pozycje) nazwy.push_back(p.material.nazwa);
    EXPECT_EQ(nazwy, (std::vector<std::string>{"Celuloza", "EPS", "Wełna"}));
    EXPECT_FALSE(fs::exists(folder / "MatOpt" / "nowe.dta"));
    EXPECT_EQ(sciezkaKataloguMaterialow, (folder / "MatDoc.dta").string());
    for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji())
        if (!s.jestOknem()) { EXPECT_TRUE(drugie->Pole(s.przegroda.lambda)->ReadOnly()) << s.numer; }
}

// An import file holding the catalogue's own materials again and a revised conductivity: the
// repeats are skipped and the user is told how many; the revision joins the catalogue.
TEST_F(OknoOptymalizacjiTest, AnImportOfMaterialsTheCatalogueHoldsSaysHowManyWereSkipped)
{
    fs::create_directories(folder / "MatOpt");
    {
        std::ofstream out(folder / "MatOpt" / "kopia.dta", std::ios::binary);
        for (const TMaterialDocieplenia& m :
             std::vector<TMaterialDocieplenia>{{"EPS", "0,040"}, {"Wełna", "0,039"}, {"EPS", "0,036"}})
            out.write(reinterpret_cast<const char*>(m.zakoduj().bytes().data()), 112);
    }
    Application->CreateForm<TForm5>();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Materiały z pliku \"kopia.dta.imp\", które są już w bazie materiałów "
                                                     "z tą samą nazwą i tym samym współczynnikiem λ, zostały pominięte. "
                                                     "Pominięte materiały: 2."});
    std::vector<std::string> materialy;
    for (const auto& p : KatalogMaterialow(folder / "MatDoc.dta").wczytaj().pozycje)
        materialy.push_back(p.material.nazwa + " " + p.material.lambda);
    EXPECT_EQ(materialy, (std::vector<std::string>{"EPS 0,040", "EPS 0,036", "Wełna 0,039"}));
}

// An import file's materials whose λ the optimisation would refuse never reach the lists: they
// stay in the file, out of the import pattern, and the message names it and says how many stayed
// and why, the damaged records apart; the sound one beside them is imported. When the file cannot
// be rewritten, it stays whole and the message says so.
TEST_F(OknoOptymalizacjiTest, AnImportKeepsWhatItRefusesInTheFileAndSaysWhy)
{
    const fs::path matOpt = folder / "MatOpt";
    fs::create_directories(matOpt);
    std::string zawartosc;
    for (const TMaterialDocieplenia& m : std::vector<TMaterialDocieplenia>{
             {"Próbny materiał", "0,0001"}, {"Celuloza", "0,039"}, {"Wata", "1500"}})
        zawartosc.append(reinterpret_cast<const char*>(m.zakoduj().bytes().data()), 112);
    zawartosc += "resztka";
    const auto zapisz = [&] { std::ofstream(matOpt / "nowe.dta", std::ios::binary) << zawartosc; };
    const auto wczytaj = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };

    zapisz();
    TForm5* drugie = Application->CreateForm<TForm5>();
    const std::string ponownie =
        " Nie będzie importowany ponownie; aby go zaimportować przy następnym uruchomieniu programu, popraw najpierw "
        "nieprzyjęte rekordy tak, jak przyjmuje je \"Dodaj Materiał\" (nazwa materiału musi mieć od 1 do 100 znaków, "
        "bez znaków spoza polskiego alfabetu, a λ musi być liczbą od 0,001 do 1000 (np. 0,035) zapisaną najwyżej 10 "
        "znakami), a potem zmień jego rozszerzenie na .dta.";
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{
                                "Nie wszystkie rekordy pliku materiałów \"nowe.dta.imp\" zostały zaimportowane. "
                                "Zaimportowane materiały: 1. Nieprzyjęte rekordy (λ spoza zakresu od 0,001 do 1000: 2; "
                                "rekordy uszkodzone: 1) zostały w tym pliku. Plik czeka w folderze MatOpt pod nazwą "
                                "\"nowe.dta.imp\"." + ponownie});
    EXPECT_EQ(wczytaj(matOpt / "nowe.dta.imp"), zawartosc.substr(0, 112) + zawartosc.substr(224));
    drugie->FormActivate();
    const TStrings& lista = drugie->Lista(Slot(1).przegroda.material)->Items();
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista[0], "Celuloza");

    // The import folder read-only: the file is imported, but stays as it was dropped.
    fs::remove(matOpt / "nowe.dta.imp");
    zapisz();
    detail::SaveCalls tylkoDoOdczytu = detail::SystemSaveCalls();
    tylkoDoOdczytu.mayWrite = [matOpt](const fs::path& p) {
        std::error_code e;
        return fs::equivalent(p, matOpt, e) ? EROFS : 0;
    };
    {
        const detail::ScopedSaveCalls zastepstwo(tylkoDoOdczytu);
        Application->CreateForm<TForm5>();
    }
    const std::vector<std::string> oczekiwane = {
        "Materiały z pliku \"nowe.dta.imp\", które są już w bazie materiałów z tą samą nazwą i tym "
        "samym współczynnikiem λ, zostały pominięte. Pominięte materiały: 1.",
        "Nie wszystkie rekordy pliku materiałów \"nowe.dta.imp\" zostały zaimportowane. "
        "Zaimportowane materiały: 0. Nieprzyjętych rekordów (λ spoza zakresu od 0,001 do 1000: "
        "2; rekordy uszkodzone: 1) nie można było zapisać osobno. Nie można zapisać pliku \"" +
        (matOpt / "nowe.dta.imp").string() +
        "\": dysk jest tylko do odczytu. Plik pozostał bez zmian, ze wszystkimi swoimi rekordami. Plik czeka w "
        "folderze MatOpt pod nazwą \"nowe.dta.imp\"." + ponownie};
    EXPECT_EQ(Komunikaty(), oczekiwane);
    EXPECT_EQ(wczytaj(matOpt / "nowe.dta.imp"), zawartosc);
}

// Every import file set aside says why, the system's reason in it, where it waits under its kept
// name and how it is imported again; the file a link names is never written.
TEST_F(OknoOptymalizacjiTest, AnImportFileSetAsideSaysWhyWhereItWaitsAndHowToImportItAgain)
{
    const fs::path matOpt = folder / "MatOpt";
    const fs::path kept = matOpt / "a.dta.imp";
    const fs::path cel = folder / "moje.dta";
    const auto zapisz = [](const fs::path& plik, const std::vector<TMaterialDocieplenia>& materialy) {
        std::ofstream out(plik, std::ios::binary | std::ios::trunc);
        for (const TMaterialDocieplenia& m : materialy) out.write(reinterpret_cast<const char*>(m.zakoduj().bytes().data()), 112);
    };
    const std::string ponownie = " Nie będzie importowany ponownie; aby go zaimportować przy następnym uruchomieniu programu, ";
    const std::string usunPrzyczyne = ponownie + "usuń najpierw przyczynę błędu, a potem zmień jego rozszerzenie na .dta.";
    const std::string nieZwykly = "Materiały z pliku \"a.dta.imp\" nie zostały zaimportowane. Nie można odczytać pliku \"" +
                                  kept.string() + "\": to nie jest zwykły plik.";
    detail::SaveCalls katalogTylkoDoOdczytu = detail::SystemSaveCalls();
    katalogTylkoDoOdczytu.mayWrite = [this](const fs::path& p) { return p == folder / "MatDoc.dta" ? EROFS : 0; };
    const struct {
        const char* opis;
        std::function<void()> przygotuj;
        bool katalogTylkoDoOdczytu;
        std::string komunikat;
    } przypadki[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo((matOpt / "a.dta").c_str(), 0600), 0); }, false,
         nieZwykly + " Plik czeka w folderze MatOpt pod nazwą \"a.dta.imp\"." + usunPrzyczyne},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", matOpt / "a.dta"); }, false,
         nieZwykly + " Dowiązanie do pliku \"/dev/null\" czeka w folderze MatOpt pod nazwą \"a.dta.imp\", a plik, na "
                     "który wskazuje, pozostał bez zmian." + usunPrzyczyne},
        {"a catalogue that cannot be written", [&] { zapisz(matOpt / "a.dta", {{"Celuloza", "0,039"}}); }, true,
         "Nie można zapisać bazy materiałów. Nie można zapisać pliku \"" + (folder / "MatDoc.dta").string() +
             "\": dysk jest tylko do odczytu. Materiały z pliku \"a.dta.imp\" nie zostały zaimportowane. Plik czeka w "
             "folderze MatOpt pod nazwą \"a.dta.imp\"." + usunPrzyczyne},
        {"a link to the user's own file",
         [&] {
             zapisz(cel, {{"Dobry materiał", "0,04"}, {"Zły", "5000"}});
             fs::create_symlink(cel, matOpt / "a.dta");
         },
         false,
         "Nie wszystkie rekordy pliku materiałów \"a.dta.imp\" zostały zaimportowane. Zaimportowane materiały: 1. "
         "Nieprzyjęte rekordy (λ spoza zakresu od 0,001 do 1000: 1) zostały zapisane w nowym pliku w folderze MatOpt, "
         "w miejscu dowiązania do pliku \"" + cel.string() + "\", które zostało usunięte; plik, na który wskazywało, "
         "pozostał bez zmian. Plik czeka w folderze MatOpt pod nazwą \"a.dta.imp\"." + ponownie +
             "popraw najpierw nieprzyjęte rekordy tak, jak przyjmuje je \"Dodaj Materiał\" (nazwa materiału musi mieć "
             "od 1 do 100 znaków, bez znaków spoza polskiego alfabetu, a λ musi być liczbą od 0,001 do 1000 (np. "
             "0,035) zapisaną najwyżej 10 znakami), a potem zmień jego rozszerzenie na .dta."},
        // Last: it fills the catalogue, which holds three materials by now.
        {"more records than the catalogue holds",
         [&] {
             std::ofstream out(matOpt / "a.dta", std::ios::binary);
             char nazwa[16];
             for (std::size_t i = 0; i < KatalogMaterialow::MaksLiczbaMaterialow + 5; ++i) {
                 std::snprintf(nazwa, sizeof nazwa, "M%06zu", i);
                 out.write(reinterpret_cast<const char*>(TMaterialDocieplenia{nazwa, "0,04"}.zakoduj().bytes().data()), 112);
             }
         },
         false,
         "Nie wszystkie rekordy pliku materiałów \"a.dta.imp\" zostały zaimportowane. Zaimportowane materiały: 99997. "
         "Nieprzyjęte rekordy (baza materiałów pełna (najwyżej 100000 materiałów): 3; rekordy za pierwszymi 100000 "
         "(więcej materiałów baza nie mieści): 5) zostały w tym pliku. Plik czeka w folderze MatOpt pod nazwą "
         "\"a.dta.imp\"." + ponownie + "usuń najpierw z bazy materiały, których nie potrzebujesz, a potem zmień jego "
         "rozszerzenie na .dta."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        fs::remove_all(matOpt);
        fs::create_directories(matOpt);
        p.przygotuj();
        {
            std::optional<detail::ScopedSaveCalls> zastepstwo;
            if (p.katalogTylkoDoOdczytu) zastepstwo.emplace(katalogTylkoDoOdczytu);
            Application->CreateForm<TForm5>();
        }
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{p.komunikat});
        EXPECT_TRUE(fs::exists(fs::symlink_status(kept)));
    }
    EXPECT_EQ(fs::file_size(cel), 224u);
}

// "Dodaj Materiał" never makes a catalogue its reader refuses: a full one stays as it was.
TEST_F(OknoOptymalizacjiTest, AddingToAFullCatalogueIsRefused)
{
    const fs::path plik = folder / "MatDoc.dta";
    {
        std::ofstream out(plik, std::ios::binary | std::ios::trunc);
        for (std::size_t i = 0; i < KatalogMaterialow::MaksLiczbaMaterialow; ++i) {
            const RecordBuffer r = TMaterialDocieplenia{"M" + std::to_string(1000000 + i), "0,04"}.zakoduj();
            out.write(reinterpret_cast<const char*>(r.bytes().data()), 112);
        }
    }
    const auto rozmiar = fs::file_size(plik);
    services.input->queueAnswer("Płyta PIR");
    services.input->queueAnswer("0,023");
    okno->DodajMaterial(Slot(1));
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Baza materiałów jest pełna (najwyżej 100000 materiałów). Materiał "
                                                     "nie został dodany."});
    EXPECT_EQ(fs::file_size(plik), rozmiar);
    EXPECT_EQ(KatalogMaterialow(plik).wczytaj().pozycje.size(), KatalogMaterialow::MaksLiczbaMaterialow);
}

// A catalogue with a record whose conductivity is no positive number: said at the first
// showing, not again, the record is not listed, each entry reads its own record, and a deletion
// and an addition keep it in the file; the material added is chosen where the list shows it.
TEST_F(OknoOptymalizacjiTest, ADamagedMaterialIsNotListedAndTheOthersKeepTheirOwnRecords)
{
    {
        std::ofstream out(folder / "MatDoc.dta", std::ios::binary | std::ios::trunc);
        for (const TMaterialDocieplenia& m : std::vector<TMaterialDocieplenia>{{"EPS", "0,040"}, {"Ujemna", "-0,035"}, {"Wełna", "0,039"}}) {
            const RecordBuffer r = m.zakoduj();
            out.write(reinterpret_cast<const char*>(r.bytes().data()), 112);
        }
    }
    TForm5* drugie = Application->CreateForm<TForm5>();
    drugie->FormActivate();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{
                                "Plik bazy materiałów \"MatDoc.dta\" jest uszkodzony. Pominięte rekordy: 1. Pozostałe "
                                "materiały są na liście."});
    drugie->FormActivate();
    EXPECT_TRUE(Komunikaty().empty());
    TComboBox* material = drugie->Lista(Slot(1).przegroda.material);
    TEdit* lambda = drugie->Pole(Slot(1).przegroda.lambda);
    EXPECT_EQ(material->Items().Count(), 2);
    material->SetItemIndex(1);
    material->OnChange();
    EXPECT_EQ(material->Text(), "Wełna");
    EXPECT_EQ(lambda->Text(), "0,039");

    services.messages->queueAnswer(MsgResult::Yes);
    drugie->UsunMaterial(*material, *lambda);
    EXPECT_EQ(fs::file_size(folder / "MatDoc.dta"), 224u);
    EXPECT_EQ(KatalogMaterialow(folder / "MatDoc.dta").wczytaj().pozycje.at(0).material.nazwa, "EPS");
    EXPECT_EQ(KatalogMaterialow(folder / "MatDoc.dta").wczytaj().pominiete, 1u);

    // Added after the unlisted record: the list shows it second, the file holds it third.
    services.input->queueAnswer("Wełna");
    services.input->queueAnswer("0,036");
    drugie->DodajMaterial(Slot(1));
    EXPECT_EQ(material->ItemIndex(), 1);
    EXPECT_EQ(material->Text(), "Wełna");
    EXPECT_EQ(lambda->Text(), "0,036");
    EXPECT_EQ(KatalogMaterialow(folder / "MatDoc.dta").czytaj(2, "Wełna")->lambda, "0,036");
    EXPECT_EQ(fs::file_size(folder / "MatDoc.dta"), 336u);
    // The record still skipped is not reported again.
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Czy na pewno chcesz usunąć ten materiał z bazy danych?"});
}

// A second copy of the program changes MatDoc.dta after the lists were read: choosing "Beta"
// takes Beta's conductivity from where it stands now, deleting it deletes nothing, a record
// damaged meanwhile gives no conductivity; each time the lists are read again and the user told.
TEST_F(OknoOptymalizacjiTest, ACatalogueChangedUnderTheListsIsReadAgainAndNoOtherRecordIsTaken)
{
    const auto zapisz = [this](const std::vector<TMaterialDocieplenia>& materialy) {
        std::ofstream out(folder / "MatDoc.dta", std::ios::binary | std::ios::trunc);
        for (const TMaterialDocieplenia& m : materialy)
            out.write(reinterpret_cast<const char*>(m.zakoduj().bytes().data()), 112);
    };
    const std::string zmieniona = "Baza materiałów \"MatDoc.dta\" zmieniła się od wczytania listy materiałów (na "
                                  "przykład zmieniła ją druga kopia programu). Lista została wczytana ponownie.";
    zapisz({{"Alfa", "0,1"}, {"Beta", "0,2"}, {"Gamma", "0,3"}});
    okno->FormActivate();
    Komunikaty();
    TComboBox* material = okno->Lista(Slot(1).przegroda.material);
    TEdit* lambda = okno->Pole(Slot(1).przegroda.lambda);

    zapisz({{"Beta", "0,2"}, {"Gamma", "0,3"}});
    material->SetItemIndex(1); // "Beta", where Gamma stands now
    material->OnChange();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{zmieniona});
    EXPECT_EQ(material->ItemIndex(), 0);
    EXPECT_EQ(material->Text(), "Beta");
    EXPECT_EQ(lambda->Text(), "0,2");
    EXPECT_EQ(okno->Lista(Slot(51).przegroda.material)->Items().Count(), 2);

    zapisz({{"Alfa", "0,1"}, {"Beta", "0,2"}, {"Gamma", "0,3"}});
    services.messages->queueAnswer(MsgResult::Yes);
    okno->UsunMaterial(*material, *lambda); // "Beta", listed at 0, where Alfa stands now
    EXPECT_EQ(Komunikaty(), (std::vector<std::string>{"Czy na pewno chcesz usunąć ten materiał z bazy danych?",
                                                      zmieniona + " Żaden materiał nie został usunięty."}));
    EXPECT_EQ(fs::file_size(folder / "MatDoc.dta"), 3 * 112u);

    zapisz({{"Alfa", "0,1"}, {"Beta", "-0,2"}, {"Gamma", "0,3"}});
    material->SetItemIndex(1);
    material->OnChange();
    const std::vector<std::string> komunikaty = Komunikaty();
    ASSERT_EQ(komunikaty.size(), 2u); // the damaged record, the lists read again
    EXPECT_EQ(komunikaty[1], zmieniona);
    EXPECT_EQ(material->ItemIndex(), -1);
    EXPECT_EQ(lambda->Text(), "");
}

TEST_F(OknoOptymalizacjiTest, ThePriceGridShowsItsVatNoteWhileItHasTheFocus)
{
    const KontrolkiPrzegrody& p = Slot(45).przegroda;
    TControl* panel = Kontrolka(*okno, p.panelVAT);
    EXPECT_FALSE(panel->Visible());
    okno->Siatka(p.cennik)->OnEnter();
    EXPECT_TRUE(panel->Visible());
    EXPECT_FALSE(Kontrolka(*okno, Slot(1).przegroda.panelVAT)->Visible());
    okno->Siatka(p.cennik)->OnExit();
    EXPECT_FALSE(panel->Visible());
}

TEST_F(OknoOptymalizacjiTest, HelpCalculatorAndTheMenu)
{
    EXPECT_TRUE(okno->PRZEPROWADOPTYMALIZACJ1->Default());
    EXPECT_TRUE(okno->SPBT1->RadioItem());
    okno->KALKULATOR1->Click();
    EXPECT_EQ(kalkulatory, 1);
    // Without the help pages the command says so; with them it opens its own page.
    okno->Pomoc2->Click();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Strony pomocy nie zostały zainstalowane razem z programem."});
    EXPECT_TRUE(services.help->calls().empty());
    fs::copy(fs::path(ORVIK_SHIPPED_DATA_DIR) / "pomoc", folder / "pomoc");
    okno->Pomoc2->Click();
    EXPECT_EQ(services.help->calls(), std::vector<std::string>{"context 300"});
    EXPECT_TRUE(SprawdzFormularz(*okno, TForm5::Tabela()).empty());
}

} // namespace
} // namespace orvik::test
