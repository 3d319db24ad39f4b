// Projects through the real windows: every field of the record finds its control, a tagged record
// loads and saves back, the stored states whose order or meaning decides what the windows show, the
// menu's New, Open and Save with their dialogs and messages, and bad files opened over a typed project.
#include "support/OknoTest.h"
#include "support/StanOkna.h"
#include "support/Watchdog.h"

#include "RekordTestowy.h"
#include "StarszeUklady.h"
#include "WzorzecRekordu.h"
#include "app/OknaProgramu.h"
#include "app/PrzywrocProjekt.h"
#include "app/velu1_projekt.h"
#include "calc/KosztyKotlowni.h"
#include "calc/ProdukcjaCiepla.h"
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "optim/okna/velu15.h"
#include "optim/okna/velu5.h"
#include "platform/services/FileDialogRules.h"
#include "platform/services/Program.h"
#include "platform/ui/Ui.h"
#include "project/BlokiPrzegrod.h"
#include "project/KolejnoscOdczytu.h"
#include "project/PlikProjektu.h"
#include "project/WypelnijProjekt.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <tuple>

namespace orvik::test {
namespace {

namespace fs = std::filesystem;

namespace brak {
ORVIK_KONTROLKA(Edycja, BrakTakiejKontrolki);
} // namespace brak

const std::string Uszkodzony = "Podany plik nie zawiera projektu wykonanego w tym programie lub jest uszkodzony.";
const std::string Odczytany = "Projekt został pomyślnie odczytany z pliku!";
const std::string Zapisany = "Projekt został pomyślnie zapisany w pliku!";

std::vector<std::uint8_t> Czytaj(const fs::path& plik)
{
    std::ifstream in(plik, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using wzorzec::I32;
using wzorzec::Tekst;

class ProjektTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        UtworzOknoGlowne();
        Form5 = Application->CreateForm<TForm5>();
        Form15 = Application->CreateForm<TForm15>();
    }
    void TearDown() override
    {
        Form5 = nullptr;
        Form15 = nullptr;
        OknoTest::TearDown();
    }

    OknaProgramu Okna() const { return OknaProgramu(*Form1, *Form5, *Form15); }
    std::vector<std::uint8_t> Zapis() const { return ZakodujProjekt(WypelnijProjekt(Okna())).bytes(); }

    std::string Plik(const std::string& nazwa, const std::vector<std::uint8_t>& bajty) const
    {
        return wzorzec::ZapiszPlik(folder / nazwa, bajty);
    }

    std::vector<std::string> Komunikaty()
    {
        std::vector<std::string> teksty;
        for (const auto& m : services.messages->takeShown()) teksty.push_back(m.caption + " | " + m.text);
        return teksty;
    }

    // The tagged record's station cells hold offsets, no temperatures: the district-heating price's
    // handler says so while the record loads, as handlers may. What follows is the command's own.
    std::vector<std::string> KomunikatyPoStacji()
    {
        std::vector<std::string> teksty = Komunikaty();
        const std::string stacja = "ORVIK - Błąd | Podałeś błędną wartość temperatury!";
        std::erase(teksty, stacja);
        return teksty;
    }

    // A project typed by hand and computed: the caption and status bar of a saved file.
    void Wpisz()
    {
        Form1->Edyta(velu1::Edit13)->SetText("7");
        Form1->Edyta(velu1::EditTytulProjektu)->SetText("Szkoła");
        Form1->TabSheet2->SetTabVisible(true);
        Form1->SetCaption("ORVIK     stary.okp");
        Form1->StatusBar1->SetSimpleText("stary.okp");
    }
    void SprawdzNietkniety()
    {
        EXPECT_EQ(Form1->Edyta(velu1::Edit13)->Text(), "7");
        EXPECT_EQ(Form1->Edyta(velu1::EditTytulProjektu)->Text(), "Szkoła");
        EXPECT_TRUE(Form1->TabSheet2->TabVisible());
        EXPECT_EQ(Form1->Caption(), "ORVIK     stary.okp");
        EXPECT_EQ(Form1->StatusBar1->SimpleText(), "stary.okp");
    }
};

const char* Nazwa(Forma forma)
{
    switch (forma) {
    case Forma::Form1: return "Form1";
    case Forma::Form5: return "Form5";
    case Forma::Form15: break;
    }
    return "Form15";
}

TEST_F(ProjektTest, EveryFieldOfTheRecordFindsAControlOfItsKind)
{
    const OknaProgramu okna = Okna();
    for (const PoleProjektu& pole : PolaProjektu())
        EXPECT_TRUE(okna.pasuje(pole)) << Nazwa(pole.forma) << "." << TekstNazwy(pole.kontrolka) << " at " << pole.offset;
}

TEST_F(ProjektTest, WritesRunTheControlsOwnHandlersAndReadBack)
{
    const OknaProgramu okna = Okna();
    okna.ustawTekst(Forma::Form1, velu1::Edit17, "12");
    okna.ustawTekst(Forma::Form1, velu1::Edit20, "3");
    EXPECT_EQ(okna.tekst(Forma::Form1, velu1::Edit33), Form1->Edyta(velu1::Edit33)->Text());
    EXPECT_NE(okna.tekst(Forma::Form1, velu1::Edit33), "");

    okna.ustawKomorke(Forma::Form1, velu1::StringGrid1, 11, 1, "31");
    EXPECT_EQ(okna.komorka(Forma::Form1, velu1::StringGrid1, 11, 1), "31");
    okna.ustawIndeks(Forma::Form1, velu1::ComboBox4, 3);
    EXPECT_EQ(okna.indeks(Forma::Form1, velu1::ComboBox4), 3);
    okna.ustawZaznaczenie(Forma::Form1, velu1::CheckBox2, true);
    EXPECT_TRUE(okna.zaznaczony(Forma::Form1, velu1::CheckBox2));
    okna.ustawZakladke(Forma::Form1, velu1::TabSheet4, false);
    EXPECT_FALSE(okna.zakladkaWidoczna(Forma::Form1, velu1::TabSheet4));
    okna.ustawZakladke(Forma::Form1, velu1::TabSheet4, true);
    EXPECT_TRUE(okna.zakladkaWidoczna(Forma::Form1, velu1::TabSheet4));
    EXPECT_THROW(okna.ustawIndeks(Forma::Form1, velu1::Edit17, 1), std::logic_error);
    EXPECT_THROW(okna.tekst(Forma::Form1, brak::BrakTakiejKontrolki), std::logic_error);
}

// The fields whose value a load makes differ from the file on purpose.
std::set<std::size_t> RozniaceSie()
{
    std::set<std::size_t> rozne = {10650}; // Edit111: recomputed from the cost total
    for (std::size_t o = 91366; o <= 91421; ++o) rozne.insert(o); // Form5's page bytes: never read
    // Window 17's four edits are stored twice; the later copy, slot 18's, is what shows.
    const std::size_t b17 = Bloki(SlotOkna(17)).parametry;
    for (std::size_t o : {b17 + 1, b17 + 8, b17 + 477, b17 + 484}) rozne.insert(o);
    // Under NPV the tz values of the opaque result pages are emptied.
    for (const auto& s : PrzegrodyDoOptymalizacji())
        if (!s.jestOknem()) rozne.insert(Bloki(s).wyniki + 21 * 3);
    return rozne;
}

// The tagged record with window 17's second copy tagged apart: the tagged windows hold one text
// per control, so both copies would otherwise carry the first one's tags. Every text holds its
// field's offset, whatever number the field's quantity allows: a file opens with what it holds.
std::vector<std::uint8_t> RekordOtagowany()
{
    auto rekord = wzorzec::Rekord(wzorzec::OtagowaneOkna());
    const std::size_t b18 = Bloki(SlotOkna(18)).parametry;
    for (std::size_t o : {b18 + 1, b18 + 8, b18 + 477, b18 + 484}) {
        const std::string tag = std::to_string(o);
        rekord[o] = static_cast<std::uint8_t>(tag.size());
        std::copy(tag.begin(), tag.end(), rekord.begin() + static_cast<std::ptrdiff_t>(o + 1));
    }
    return rekord;
}

// Opened with "Otwórz" and saved again with "Zapisz": every stored text is shown, and every field
// but those a load derives is written back byte for byte.
TEST_F(ProjektTest, ATaggedRecordOpensIntoEveryControlAndSavesBackByteForByte)
{
    const auto rekord = RekordOtagowany();
    services.files->queuePath(Plik("otagowany.okp", rekord));
    Form1->Otwrz1Click();
    EXPECT_EQ(KomunikatyPoStacji(), std::vector<std::string>{"ORVIK - Odczyt projektu | " + Odczytany});
    const std::string plik = (folder / "zapisany.okp").string();
    services.files->queuePath(plik);
    ASSERT_TRUE(Form1->Projekt().ZapiszPlik());
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Zapis projektu | " + Zapisany});
    const auto zapis = Czytaj(plik);
    ASSERT_EQ(zapis.size(), RozmiarProjektu);
    const auto rozne = RozniaceSie();
    int bledy = 0;
    for (const PoleProjektu& p : PolaProjektu()) {
        if (rozne.count(p.offset)) continue;
        const bool rowne = std::equal(rekord.begin() + static_cast<std::ptrdiff_t>(p.offset),
                                      rekord.begin() + static_cast<std::ptrdiff_t>(p.offset + p.rozmiar()),
                                      zapis.begin() + static_cast<std::ptrdiff_t>(p.offset));
        if (!rowne && ++bledy < 40) ADD_FAILURE() << TekstNazwy(p.kontrolka) << " at " << p.offset;
    }
    EXPECT_EQ(bledy, 0);
    // Window 17's edits show slot 18's tags.
    const std::size_t b18 = Bloki(SlotOkna(18)).parametry;
    const KontrolkiOkna& o17 = SlotOkna(17).okno;
    EXPECT_EQ(Okna().tekst(Forma::Form5, o17.a0), std::to_string(b18 + 1));
    EXPECT_EQ(Okna().tekst(Forma::Form5, o17.l0), std::to_string(b18 + 8));
    EXPECT_EQ(Okna().tekst(Forma::Form5, o17.tw), std::to_string(b18 + 477));
    EXPECT_EQ(Okna().tekst(Forma::Form5, o17.tz), std::to_string(b18 + 484));
}


// Stored values whose order or meaning decides what the windows show; each loads to the end.
TEST_F(ProjektTest, StoredStatesLoadAsTheirRulesSay)
{
    struct Przypadek {
        const char* nazwa;
        std::function<void(std::vector<std::uint8_t>&)> zmien;
        std::function<void()> sprawdz;
    };
    const auto tekst = [](NazwaEdycji nazwa) { return Form1->Edyta(nazwa)->Text(); };
    const Przypadek przypadki[] = {
        {"investor address stays its own", [](auto&) {}, [&] { EXPECT_EQ(tekst(velu1::Edit7), "1021"); }},
        {"unit heat price recomputed",
         [](auto& r) { Tekst(r, 10818, "100"); Tekst(r, 10629, "50"); },
         [&] { EXPECT_EQ(tekst(velu1::Edit111), "2,00"); }},
        {"unit heat price empty without heat use",
         [](auto& r) { Tekst(r, 10818, "100"); Tekst(r, 10629, ""); },
         [&] { EXPECT_EQ(tekst(velu1::Edit111), ""); }},
        {"heat production 8, fuel oil",
         [](auto& r) { I32(r, 10848, 8); r[10460] = 3; },
         [&] { EXPECT_EQ(Kontrolka(*Form1, velu1::Label161)->Caption(), "GJ/t"); }},
        {"heat production 3 disables, values stay",
         [](auto& r) { I32(r, 10848, 3); },
         [&] {
             EXPECT_FALSE(Kontrolka(*Form1, velu1::GroupBoxK)->Enabled());
             EXPECT_EQ(tekst(velu1::Edit102), "10671");
         }},
        {"empty E result hides its tab", [](auto& r) { Tekst(r, 10853, ""); },
         [] { EXPECT_FALSE(Form1->TabSheet2->TabVisible()); }},
        {"Ewz hides the assessment", [](auto& r) { Tekst(r, 68492, "Ewz"); },
         [] { EXPECT_FALSE(Form1->TabSheet19->TabVisible()); }},
        {"an empty first assessment text shows it", [](auto& r) { Tekst(r, 68492, ""); },
         [] { EXPECT_TRUE(Form1->TabSheet19->TabVisible()); }},
        {"verdict 2 over an earlier one", [](auto& r) { r[68569] = 2; },
         [] {
             for (int k = 0; k < 5; ++k)
                 EXPECT_EQ(Kontrolka(*Form1, velu1::EtykietyWerdyktu[k])->Visible(), k == 2) << k;
         }},
        {"verdict 9 changes none", [](auto& r) { r[68569] = 9; },
         [] { EXPECT_TRUE(Kontrolka(*Form1, velu1::EtykietyWerdyktu[0])->Visible()); }},
        {"criterion NPV", [](auto& r) { I32(r, 11628, 1); },
         [] {
             const StronaWynikow& w = PrzegrodyDoOptymalizacji()[0].wyniki;
             EXPECT_EQ(Kontrolka(*Form1, w.kryterium)->Caption(), "NPV");
             EXPECT_EQ(Kontrolka(*Form1, w.jednostkaKryterium)->Caption(), "[zł/m^2]");
             EXPECT_EQ(Kontrolka(*Form1, w.podpisTz)->Caption(), "");
             EXPECT_TRUE(Form5->NPV1->Checked());
         }},
        {"criterion SPBT", [](auto& r) { I32(r, 11628, 0); },
         [] {
             const StronaWynikow& w = PrzegrodyDoOptymalizacji()[0].wyniki;
             EXPECT_EQ(Kontrolka(*Form1, w.kryterium)->Caption(), "SPBT");
             EXPECT_EQ(Kontrolka(*Form1, w.kryterium)->Left(), 31);
             EXPECT_EQ(Kontrolka(*Form1, w.podpisTz)->Caption(), "tz  =");
         }},
        {"mode byte 1", [](auto& r) { r[10852] = 1; },
         [&] {
             EXPECT_TRUE(Form1->Tylkooptymalizacja1->Checked());
             EXPECT_FALSE(Form1->Edyta(velu1::Edit13)->Enabled());
             EXPECT_EQ(tekst(velu1::Edit13), "1627");
         }},
        {"window row 5 facing S-W", [](auto& r) { r[9332] = 4; Tekst(r, 91466, "okno"); },
         [] {
             EXPECT_EQ(Kontrolka(*Form1, SlotOkna(5).wyniki.zakladka)->Caption(), "S-W - okno");
             EXPECT_EQ(Kontrolka(*Form1, SlotOkna(5).wyniki.ramka)->Caption(),
                       "Określenie optymalnego oporu cieplnego - Okna i drzwi - S-W - okno");
         }},
        {"window row 5 facing nowhere", [](auto& r) { r[9332] = 0xFF; Tekst(r, 91466, "okno"); },
         [] { EXPECT_EQ(Kontrolka(*Form1, SlotOkna(5).wyniki.zakladka)->Caption(), " - okno"); }},
        {"method byte 2 is the detailed method", [](auto& r) { r[91774] = 2; },
         [] { EXPECT_TRUE(Form1->Dokladna->Checked()); }},
        {"method byte 1 is the simplified method", [](auto& r) { r[91774] = 1; },
         [] { EXPECT_TRUE(Form1->Uproszczona->Checked()); }},
        {"heating mode byte 5 selects the boiler house", [](auto& r) { r[10459] = 5; },
         [] { EXPECT_EQ(Kontrolka(*Form1, velu1::RadioGroup1)->ItemIndex(), 1); }},
        {"heating mode byte 0x80 selects none", [](auto& r) { r[10459] = 0x80; },
         [] { EXPECT_EQ(Kontrolka(*Form1, velu1::RadioGroup1)->ItemIndex(), -1); }},
        {"degree days 0 with the tariff filled",
         [](auto& r) {
             for (int c = 0; c < 12; ++c) Tekst(r, 10195 + 22 * c + 11, "0");
             I32(r, 10848, 8);
             r[10459] = 0;
             for (int j = 0; j < 5; ++j) Tekst(r, 10461 + 21 * j, "2");
         },
         [&] { EXPECT_EQ(tekst(velu1::Edit96), "10566"); }},
        {"air stream before 0", [](auto& r) { Tekst(r, 89620, "0"); },
         [] { EXPECT_EQ(Kontrolka(*Form15, velu15::Label4)->Caption(), "89569"); }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        auto rekord = RekordOtagowany();
        p.zmien(rekord);
        Kontrolka(*Form1, velu1::EtykietyWerdyktu[0])->SetVisible(true);
        EXPECT_NO_THROW(PrzywrocProjekt(*Form1, *Form5, *Form15, OdkodujProjekt(RecordBuffer(rekord))));
        p.sprawdz();
        services.messages->takeShown();
    }
}

TEST_F(ProjektTest, SaveNewOpenGivesTheSavedProjectBack)
{
    PrzywrocProjekt(*Form1, *Form5, *Form15, OdkodujProjekt(RecordBuffer(RekordOtagowany())));
    KomunikatyPoStacji();
    const auto przed = Zapis();
    const std::string plik = (folder / "dom").string();
    services.files->queuePath(plik);
    Form1->Projekt().ZapiszPlik();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Zapis projektu | " + Zapisany});
    EXPECT_EQ(Form1->Caption(), "ORVIK     " + plik + ".okp");
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), plik + ".okp");
    EXPECT_EQ(Czytaj(plik + ".okp"), przed);

    services.messages->queueAnswer(MsgResult::No);
    Form1->Nowy1Click();
    EXPECT_EQ(Form1->Caption(), "ORVIK");
    EXPECT_EQ(Form1->Edyta(velu1::Edit13)->Text(), "");
    EXPECT_FALSE(Form1->TabSheet2->TabVisible());
    EXPECT_EQ(Form1->PageControl1->ActivePage(), Form1->PageControl1->Pages(0));
    Komunikaty();

    services.files->queuePath(plik + ".okp");
    Form1->Otwrz1Click();
    EXPECT_EQ(KomunikatyPoStacji(), std::vector<std::string>{"ORVIK - Odczyt projektu | " + Odczytany});
    EXPECT_EQ(Form1->Caption(), "ORVIK     " + plik + ".okp");
    const auto po = Zapis();
    const auto rozne = RozniaceSie();
    for (const PoleProjektu& p : PolaProjektu()) {
        if (rozne.count(p.offset)) continue;
        EXPECT_TRUE(std::equal(przed.begin() + static_cast<std::ptrdiff_t>(p.offset),
                               przed.begin() + static_cast<std::ptrdiff_t>(p.offset + p.rozmiar()),
                               po.begin() + static_cast<std::ptrdiff_t>(p.offset)))
            << TekstNazwy(p.kontrolka) << " at " << p.offset;
    }
    // The dialogs start from the names last chosen in them.
    services.files->queuePath("");
    Form1->Projekt().ZapiszPlik();
    EXPECT_EQ(services.files->asked().back().fileName, plik + ".okp");
}

TEST_F(ProjektTest, ANewProjectKeepsTheFormTextOfTheAirStreamBeforeThroughSaveAndOpen)
{
    services.messages->queueAnswer(MsgResult::No);
    Form1->Nowy1Click();
    const std::string plik = (folder / "nowy.okp").string();
    services.files->queuePath(plik);
    Form1->Projekt().ZapiszPlik();
    const auto zapis = Czytaj(plik);
    ASSERT_EQ(zapis.size(), 92500u);
    EXPECT_EQ(std::string(zapis.begin() + 89621, zapis.begin() + 89621 + zapis[89620]), "Label2");

    // What the window copied when it was shown gives way to the file's text.
    Kontrolka(*Form15, velu15::Label2)->SetCaption("120");
    services.files->queuePath(plik);
    Form1->Otwrz1Click();
    EXPECT_EQ(Kontrolka(*Form15, velu15::Label2)->Caption(), "Label2");
    Komunikaty();
}

TEST_F(ProjektTest, ABadFileLeavesTheTypedProjectAsItWas)
{
    const auto dobry = RekordOtagowany();
    auto wiersz14 = dobry;
    wiersz14[Bloki(SlotOkna(5)).wyniki + RozmiarBlokuWynikowOkna - 4] = 14;
    const fs::path folderZamiastPliku = folder / "folderZamiastPliku.okp";
    fs::create_directory(folderZamiastPliku);
    const fs::path fifo = folder / "fifo.okp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zle[] = {
        Plik("0.okp", {}),
        Plik("92499.okp", std::vector<std::uint8_t>(dobry.begin(), dobry.end() - 1)),
        Plik("w14.okp", wiersz14),
        Plik("91771.okp", std::vector<std::uint8_t>(91771)),
        Plik("91773.okp", std::vector<std::uint8_t>(91773)),
        Plik("49491.okp", std::vector<std::uint8_t>(49491)),
        (folder / "brak.okp").string(),
        folderZamiastPliku.string(),
        fifo.string(),
    };
    Wpisz();
    for (const std::string& plik : zle) {
        services.files->queuePath(plik);
        const Watchdog watchdog("opening " + plik);
        Form1->Otwrz1Click();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | " + Uszkodzony}) << plik;
        SprawdzNietkniety();
    }
}

// The record's field of a control (a grid's cell by column and row).
const PoleProjektu& Miejsce(Forma forma, NazwaPola kontrolka, int kolumna = 0, int wiersz = 0)
{
    for (const PoleProjektu& p : PolaProjektu())
        if (p.forma == forma && p.kontrolka == kontrolka && p.kolumna == kolumna && p.wiersz == wiersz) return p;
    throw std::logic_error(std::string("no project field of ") + TekstNazwy(kontrolka));
}

// Values no building has, as a file may hold them: the project opens with each shown as stored,
// in the current layout and in the 91772-byte one, and "Zapisz" writes it back byte for byte.
// Refusing them is the calculations' part, by the field's name.
TEST_F(ProjektTest, AValueNoBuildingHasOpensAsStoredInEveryLayoutAndSavesBack)
{
    const TPrzegrodaDoOptymalizacji& sciana = PrzegrodyDoOptymalizacji()[0];
    const TPrzegrodaDoOptymalizacji& okno = SlotOkna(1);
    const std::size_t kryterium = Miejsce(Forma::Form5, velu5::SPBT1).offset;
    const std::vector<std::size_t> zaznaczone = {Miejsce(Forma::Form5, sciana.poleWyboru).offset,
                                                 Miejsce(Forma::Form5, okno.poleWyboru).offset};
    const struct {
        const char* opis;
        const PoleProjektu& pole;
        const char* tekst;
        bool npv = false;
        std::vector<std::size_t> bajtyJeden = {};
    } przypadki[] = {
        {"a wall's U of 2147483648", Miejsce(Forma::Form1, velu1::Edit18), "2147483648"},
        {"a ventilation rate of 3,4E38", Miejsce(Forma::Form1, velu1::Edit74), "3,4E38"},
        {"a negative window area", Miejsce(Forma::Form1, velu1::Edit34), "-2,4"},
        {"a heated volume of 0", Miejsce(Forma::Form1, velu1::Edit16), "0"},
        {"NaN heating days", Miejsce(Forma::Form1, velu1::StringGrid1, 0, 1), "NaN"},
        {"a January of -3,4E38", Miejsce(Forma::Form1, velu1::StringGrid1, 0, 0), "-3,4E38"},
        {"a January written with a point", Miejsce(Forma::Form1, velu1::StringGrid1, 0, 0), "-2.5"},
        {"an air stream after of 3,4E38", Miejsce(Forma::Form15, velu15::Edit117), "3,4E38"},
        {"letters in a U", Miejsce(Forma::Form1, velu1::Edit18), "abc"},
        {"λ 0 on a ticked wall page", Miejsce(Forma::Form5, sciana.przegroda.lambda), "0", false, zaznaczone},
        {"0 years on a ticked page under NPV", Miejsce(Forma::Form5, sciana.przegroda.liczbaLat), "0", true, zaznaczone},
        {"a negative price on a ticked page", Miejsce(Forma::Form5, sciana.przegroda.cennik, 4), "-5", false, zaznaczone},
        {"a window variant's U of 2147483648 on a ticked row", Miejsce(Forma::Form5, okno.okno.siatkaU, 13),
         "2147483648", false, zaznaczone},
        {"a discount rate of -100 under NPV", Miejsce(Forma::Form5, velu5::Edit47), "-100", true},
    };
    const auto czysty = Zapis();
    const wzorzec::StaryUklad& u91772 = wzorzec::StaryUkladNazwany("91772");
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto bajty = czysty;
        Tekst(bajty, p.pole.offset, p.tekst);
        for (std::size_t b : p.bajtyJeden) bajty[b] = 1;
        if (p.npv) I32(bajty, kryterium, 1);
        const auto& pola = wzorzec::Pola();
        const auto wzor = std::find_if(pola.begin(), pola.end(), [&](const wzorzec::Pole& w) { return w.offset == p.pole.offset; });
        ASSERT_NE(wzor, pola.end());
        std::vector<std::string> pliki = {Plik("z.okp", bajty)};
        if (wzorzec::Czyta(u91772, *wzor)) pliki.push_back(Plik("s.okp", wzorzec::DoUkladu(u91772, bajty)));
        for (const std::string& plik : pliki) {
            SCOPED_TRACE(plik);
            Wpisz();
            services.files->queuePath(plik);
            Form1->Otwrz1Click();
            // The handlers a stored value reaches may say what they make of it while it loads.
            const auto komunikaty = Komunikaty();
            ASSERT_FALSE(komunikaty.empty());
            EXPECT_EQ(komunikaty.back(), "ORVIK - Odczyt projektu | " + Odczytany);
            const bool komorka = p.pole.wlasciwosc == Wlasciwosc::Komorka;
            EXPECT_EQ(komorka ? Okna().komorka(p.pole) : Okna().tekst(p.pole), p.tekst);

            const std::string zapisany = (folder / "zapisany.okp").string();
            services.files->queuePath(zapisany);
            ASSERT_TRUE(Form1->Projekt().ZapiszPlik());
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Zapis projektu | " + Zapisany});
            const auto zapis = Czytaj(zapisany);
            const auto od = static_cast<std::ptrdiff_t>(p.pole.offset);
            EXPECT_TRUE(std::equal(bajty.begin() + od, bajty.begin() + od + static_cast<std::ptrdiff_t>(p.pole.rozmiar()),
                                   zapis.begin() + od));
        }
    }
}

// "Zapisz" writes what the windows hold, whatever it is, with no question and no check; the file
// opens again to the same text.
TEST_F(ProjektTest, SaveWritesWhateverTheWindowsHoldAndItOpensAgain)
{
    const auto edycja = [](NazwaEdycji pole) {
        return [pole](const std::string& t) { Form1->Edyta(pole)->SetText(t); };
    };
    const auto komorka = [](int wiersz) {
        return [wiersz](const std::string& t) { Kontrolka(*Form1, velu1::StringGrid1)->SetCells(0, wiersz, t); };
    };
    const auto lambdaSciany = [] { return Form5->Pole(PrzegrodyDoOptymalizacji()[0].przegroda.lambda); };
    const struct {
        const char* opis;
        std::function<void(const std::string&)> ustaw;
        std::string tekst;
        std::function<std::string()> odczyt;
    } przypadki[] = {
        {"a wall's U of 2147483648", edycja(velu1::Edit18), "2147483648", [] { return Form1->Edyta(velu1::Edit18)->Text(); }},
        {"a negative window area", edycja(velu1::Edit34), "-2,4", [] { return Form1->Edyta(velu1::Edit34)->Text(); }},
        {"a heated volume of 0", edycja(velu1::Edit16), "0", [] { return Form1->Edyta(velu1::Edit16)->Text(); }},
        {"a gain of the other method", edycja(velu1::Edit279), "1E30", [] { return Form1->Edyta(velu1::Edit279)->Text(); }},
        {"a January written with a point", komorka(0), "-2.5",
         [] { return Kontrolka(*Form1, velu1::StringGrid1)->Cells(0, 0); }},
        {"NaN heating days", komorka(1), "NaN", [] { return Kontrolka(*Form1, velu1::StringGrid1)->Cells(0, 1); }},
        {"an air stream after of 3,4E38",
         [](const std::string& t) { Kontrolka(*Form15, velu15::Edit117)->SetText(t); }, "3,4E38",
         [] { return Kontrolka(*Form15, velu15::Edit117)->Text(); }},
        {"λ 0 on a ticked wall page",
         [&](const std::string& t) {
             Form5->PoleWyboru(PrzegrodyDoOptymalizacji()[0].poleWyboru)->SetChecked(true);
             lambdaSciany()->SetText(t);
         },
         "0", [&] { return lambdaSciany()->Text(); }},
        {"letters in a U", edycja(velu1::Edit18), "abc", [] { return Form1->Edyta(velu1::Edit18)->Text(); }},
        {"an empty U", edycja(velu1::Edit18), "", [] { return Form1->Edyta(velu1::Edit18)->Text(); }},
    };
    const std::string plik = (folder / "nowy.okp").string();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        services.messages->queueAnswer(MsgResult::No);
        Form1->Nowy1Click();
        Komunikaty();
        p.ustaw(p.tekst);
        services.files->queuePath(plik);
        EXPECT_TRUE(Form1->Projekt().ZapiszPlik());
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Zapis projektu | " + Zapisany});
        p.ustaw("1");
        services.files->queuePath(plik);
        Form1->Otwrz1Click();
        const auto komunikaty = Komunikaty();
        ASSERT_FALSE(komunikaty.empty());
        EXPECT_EQ(komunikaty.back(), "ORVIK - Odczyt projektu | " + Odczytany);
        EXPECT_EQ(p.odczyt(), p.tekst);
    }
}

// A station's January typed with a point, as on another locale: the project opens, saves and
// opens again with it, and OBLICZ names it as the station's check does, pointing at the cell.
TEST_F(ProjektTest, AStationCellNoCheckTakesOpensSavesReopensAndObliczNamesIt)
{
    auto bajty = Zapis();
    for (const auto& [kontrolka, tekst] : {std::pair<NazwaPola, const char*>{velu1::Edit13, "12"}, {velu1::Edit14, "30"},
                                           {velu1::Edit15, "800"}, {velu1::Edit16, "2400"}, {velu1::Edit83, "20"},
                                           {velu1::ComboBox1, "-20"}, {velu1::ComboBox2, "Krakow"}})
        Tekst(bajty, Miejsce(Forma::Form1, kontrolka).offset, tekst);
    for (int m = 0; m < 12; ++m) {
        Tekst(bajty, Miejsce(Forma::Form1, velu1::StringGrid1, m, 0).offset, m == 2 ? "-2.5" : "-2,5");
        Tekst(bajty, Miejsce(Forma::Form1, velu1::StringGrid1, m, 1).offset, "30");
    }
    const TStringGrid* siatka = Kontrolka(*Form1, velu1::StringGrid1);
    std::string plik = Plik("stacja.okp", bajty);
    for (int runda = 0; runda < 2; ++runda) {
        SCOPED_TRACE(runda);
        services.files->queuePath(plik);
        Form1->Otwrz1Click();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Odczyt projektu | " + Odczytany});
        EXPECT_EQ(siatka->Cells(2, 0), "-2.5");
        plik = (folder / "stacja2.okp").string();
        services.files->queuePath(plik);
        ASSERT_TRUE(Form1->Projekt().ZapiszPlik());
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Zapis projektu | " + Zapisany});
        EXPECT_EQ(Czytaj(plik), bajty);
    }
    Form1->PageControl1->SetActivePageIndex(0);
    Form1->ObliczClick();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | Podałeś błędną wartość temperatury!"});
    EXPECT_EQ(Form1->PageControl1->ActivePage(), Form1->TabSheet1);
    EXPECT_EQ(Form1->ActiveControl(), siatka);
    EXPECT_EQ(siatka->Col(), 2);
    EXPECT_EQ(siatka->Row(), 0);
}

TEST_F(ProjektTest, ALongerFileAndAReadOnlyFileOpen)
{
    const auto dluzszy = [](std::size_t rozmiar) {
        auto bajty = RekordOtagowany();
        bajty.resize(rozmiar, 7);
        return bajty;
    };
    const std::string tylkoDoOdczytu = Plik("ro.okp", RekordOtagowany());
    fs::permissions(tylkoDoOdczytu, fs::perms::owner_read);
    for (const std::string& plik : {Plik("92501.okp", dluzszy(92501)), Plik("92600.okp", dluzszy(92600)),
                                    Plik("185000.okp", dluzszy(185000)), tylkoDoOdczytu}) {
        services.files->queuePath(plik);
        Form1->Otwrz1Click();
        EXPECT_EQ(KomunikatyPoStacji(), std::vector<std::string>{"ORVIK - Odczyt projektu | " + Odczytany}) << plik;
        EXPECT_EQ(Form1->StatusBar1->SimpleText(), plik);
    }
}

// A damaged text never brings NULs or other control characters into a field.
TEST_F(ProjektTest, AStoredTextEndsAtItsFirstNul)
{
    auto bajty = RekordOtagowany();
    for (const PoleProjektu& p : PolaProjektu()) {
        if (p.kontrolka != NazwaPola(velu1::Edit107) || p.forma != Forma::Form1) continue;
        std::fill_n(bajty.begin() + static_cast<std::ptrdiff_t>(p.offset), p.pojemnosc + 1, 0);
        bajty[p.offset] = 255;
        bajty[p.offset + 1] = '7';
        bajty[p.offset + 2] = '7';
        bajty[p.offset + 4] = '5';
    }
    services.files->queuePath(Plik("nul.okp", bajty));
    Form1->Otwrz1Click();
    EXPECT_EQ(KomunikatyPoStacji(), std::vector<std::string>{"ORVIK - Odczyt projektu | " + Odczytany});
    EXPECT_EQ(Form1->Edyta(velu1::Edit107)->Text(), "77");
}

TEST_F(ProjektTest, AFailedSaveKeepsWhatWasThereAndShowsNoConfirmation)
{
    // A folder that does not exist, and a folder standing where the file would go.
    const fs::path zajety = folder / "zajety.okp";
    fs::create_directory(zajety);
    std::ofstream(zajety / "w_srodku") << "stary";
    Wpisz();
    for (const fs::path& plik : {folder / "brak" / "dom.okp", zajety}) {
        services.files->queuePath(plik.string());
        EXPECT_THROW(Form1->Projekt().ZapiszPlik(), EInOutError) << plik;
        EXPECT_TRUE(Komunikaty().empty());
        SprawdzNietkniety();
    }
    EXPECT_EQ(Czytaj(zajety / "w_srodku"), (std::vector<std::uint8_t>{'s', 't', 'a', 'r', 'y'}));

    // New, Yes, and the save fails: the error ends the command before the project is cleared.
    services.messages->queueAnswer(MsgResult::Yes);
    services.files->queuePath(zajety.string());
    EXPECT_THROW(Form1->Nowy1Click(), EInOutError);
    Komunikaty();
    SprawdzNietkniety();
}

TEST_F(ProjektTest, NewClearsOnlyAfterNoOrACompletedSave)
{
    struct Przypadek {
        MsgResult odpowiedz;
        std::string plik; // "" cancels the save dialog
        bool wyczyszczony;
    };
    const Przypadek przypadki[] = {
        {MsgResult::Cancel, "", false},
        {MsgResult::No, "", true},
        {MsgResult::Yes, "zapisany.okp", true},
        {MsgResult::Yes, "", false},
    };
    for (const Przypadek& p : przypadki) {
        Wpisz();
        services.messages->queueAnswer(p.odpowiedz);
        if (p.odpowiedz == MsgResult::Yes) services.files->queuePath(p.plik.empty() ? "" : (folder / p.plik).string());
        Form1->Nowy1Click();
        Komunikaty();
        EXPECT_EQ(Form1->Edyta(velu1::Edit13)->Text(), p.wyczyszczony ? "" : "7") << static_cast<int>(p.odpowiedz) << p.plik;
        EXPECT_EQ(Form1->Caption(), p.wyczyszczony ? "ORVIK" : "ORVIK     stary.okp");
        if (!p.plik.empty()) {
            EXPECT_EQ(fs::file_size(folder / p.plik), RozmiarProjektu);
        }
    }
}

// Damaged files through the real windows: each opens, or is refused as damaged; no error leaves the
// command, whatever message boxes the handlers show on the way (answered by their first button).
// The older layouts' files open too, or end in the default handler with the grid's own error.
TEST_F(ProjektTest, DamagedFilesOpenOrAreRefusedWithoutAnErrorEscaping)
{
    std::mt19937 los(26);
    const auto dobry = RekordOtagowany();
    int odczytane = 0;
    for (int proba = 0; proba < 200; ++proba) {
        auto bajty = dobry;
        switch (proba % 4) {
        case 0:
            for (int k = 0; k < 40; ++k) bajty[los() % bajty.size()] ^= static_cast<std::uint8_t>(1u << (los() % 8));
            break;
        case 1:
            for (int k = 0; k < 40; ++k) bajty[los() % bajty.size()] = 255;
            break;
        case 2: I32(bajty, 11628 + 4 * (los() % 4), (los() % 2) ? INT32_MIN : INT32_MAX); break;
        case 3: bajty.resize(los() % 2 ? los() % bajty.size() : bajty.size() + los() % 300, 0xEE); break;
        }
        services.files->queuePath(Plik("m.okp", bajty));
        ASSERT_NO_THROW(Form1->Otwrz1Click()) << proba;
        const auto komunikaty = Komunikaty();
        ASSERT_FALSE(komunikaty.empty());
        if (komunikaty.back() == "ORVIK - Odczyt projektu | " + Odczytany) ++odczytane;
        else EXPECT_EQ(komunikaty.back(), "ORVIK - Błąd | " + Uszkodzony) << proba;
    }
    EXPECT_GT(odczytane, 0);

    for (const wzorzec::StaryUklad& u : wzorzec::StareUklady()) {
        const auto stary = wzorzec::DoUkladu(u, dobry);
        const std::string otwarty = u.wersja1 ? "Wczytany projekt został utworzony w poprzedniej wersji" : Odczytany;
        int otwarte = 0;
        for (int proba = 0; proba < 60; ++proba) {
            auto bajty = stary;
            const int zmian = proba % 3 == 2 ? 400 : 40;
            for (int k = 0; k < zmian; ++k) {
                const std::size_t gdzie = los() % bajty.size();
                bajty[gdzie] = proba % 3 == 0 ? bajty[gdzie] ^ static_cast<std::uint8_t>(1u << (los() % 8)) : 255;
            }
            services.files->queuePath(Plik("m.okp", bajty));
            Form1->Otwrz1->UserClick();
            const auto komunikaty = services.messages->takeShown();
            ASSERT_FALSE(komunikaty.empty()) << u.nazwa << " " << proba;
            const std::string& tekst = komunikaty.back().text;
            if (tekst.find(otwarty) == 0) ++otwarte;
            else EXPECT_EQ(tekst, "Indeks siatki poza zakresem") << u.nazwa << " " << proba;
        }
        EXPECT_GT(otwarte, 0) << u.nazwa;
    }
}

// A boiler house's cost item beyond any float, as a file may hold it: the project opens with every
// stored text, the annual costs and the unit price that follow from the item show no value, and
// what "Zapisz" writes reopens the same. OBLICZ refuses the item by its name, on its tab, with the
// focus on it; a sound item computes.
TEST_F(ProjektTest, ACostItemBeyondAnyFloatOpensAsStoredAndObliczNamesIt)
{
    // A gas boiler house: 1000 m³ of gas are 36,00 GJ; seven items of 100 zł.
    WpiszMalyBudynek(*Form1);
    Kontrolka(*Form1, velu1::RadioGroup1)->SetItemIndex(LokalnaKotlownia);
    Form1->Lista(velu1::ComboBox4)->SetItemIndex(0);
    Form1->ComboBox4Change();
    Form1->Edyta(velu1::Edit101)->SetText("1000");
    for (const PozycjaKosztuKotlowni& pozycja : PozycjeKosztowKotlowni) Form1->Edyta(pozycja.pole)->SetText("100");
    const auto budynek = Zapis();

    struct Przypadek {
        NazwaEdycji pole;
        std::string tekst;
        std::string nazwa; // empty: a sound item
    };
    std::vector<Przypadek> przypadki;
    const std::pair<NazwaEdycji, const char*> pozycje[] = {
        {velu1::Edit102, "Koszty paliwa"}, {velu1::Edit103, "Koszty obsługi kotłowni"}, {velu1::Edit104, "ZUS"},
        {velu1::Edit105, "Remonty"},       {velu1::Edit106, "Dozór"},   {velu1::Edit99, "Amortyzacja"},
        {velu1::Edit112, "Opłaty środowiskowe"},
    };
    for (const auto& [pole, nazwa] : pozycje)
        for (const char* tekst : {"1E39", "4E38"}) przypadki.push_back({pole, tekst, nazwa});
    przypadki.push_back({velu1::Edit102, "1800", ""});
    const std::string zapisany = (folder / "zapisany.okp").string();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(TekstNazwy(p.pole) + (" " + p.tekst));
        const bool dobry = p.nazwa.empty();
        // The annual costs and the unit price as the item makes them: 1800 + 6 · 100 over 36 GJ.
        const std::string suma = dobry ? "2400,00" : "";
        const std::string cena = dobry ? "66,67" : "";
        auto bajty = budynek;
        Tekst(bajty, Miejsce(Forma::Form1, p.pole).offset, p.tekst);
        Tekst(bajty, Miejsce(Forma::Form1, velu1::Edit113).offset, suma);
        Tekst(bajty, Miejsce(Forma::Form1, velu1::Edit111).offset, cena);
        // As a save writes it: nothing left of the longer texts these replaced.
        bajty = ZakodujProjekt(OdkodujProjekt(RecordBuffer(bajty))).bytes();
        services.files->queuePath(Plik("koszt.okp", bajty));
        Form1->Otwrz1Click();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Odczyt projektu | " + Odczytany});
        EXPECT_EQ(Form1->Edyta(p.pole)->Text(), p.tekst);
        EXPECT_EQ(Form1->Edyta(velu1::Edit113)->Text(), suma);
        EXPECT_EQ(Form1->Edyta(velu1::Edit111)->Text(), cena);

        services.files->queuePath(zapisany);
        ASSERT_TRUE(Form1->Projekt().ZapiszPlik());
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Zapis projektu | " + Zapisany});
        EXPECT_EQ(Czytaj(zapisany), bajty);
        services.files->queuePath(zapisany);
        Form1->Otwrz1Click();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Odczyt projektu | " + Odczytany});
        EXPECT_EQ(Zapis(), bajty);

        Form1->PageControl1->SetActivePageIndex(0);
        if (dobry) {
            // The typed heat use is kept, no optimisation.
            for (MsgResult odpowiedz : {MsgResult::No, MsgResult::No, MsgResult::Ok}) services.messages->queueAnswer(odpowiedz);
            Form1->ObliczClick();
            EXPECT_EQ(Komunikaty(),
                      (std::vector<std::string>{
                          "ORVIK - zużycie ciepła | Czy chcesz przyjąć obliczoną wartość zużycia ciepła [GJ/rok]?",
                          "ORVIK - Optymalizacja? | Czy chcesz przeprowadzić optymalizację przegród budynku?",
                          "ORVIK - Obliczenia | Wszystkie obliczenia zostały pomyślnie wykonane!"}));
            continue;
        }
        Form1->ObliczClick();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błędne dane | Wartość podana w polu \"Koszty produkcji "
                                                         "ciepła - lokalna kotłownia - " + p.nazwa + "\" jest błędna."});
        EXPECT_EQ(Form1->PageControl1->ActivePage(), Form1->TabSheet1);
        EXPECT_EQ(Form1->ActiveControl(), Form1->Edyta(p.pole));
        EXPECT_FALSE(Form1->TabSheet2->TabVisible());
    }
}

// Whatever a file holds, opening it either shows its project or refuses it with every window as
// it was: the main window with its caption and status bar, the optimisation window and the
// ventilation-after window. What can refuse a file is weighed before the first control is written.
TEST_F(ProjektTest, AFileEitherOpensOrIsRefusedWithEveryWindowAsItWas)
{
    const auto dobry = RekordOtagowany();
    const std::string dobryPlik = Plik("dobry.okp", dobry);
    std::vector<std::vector<std::uint8_t>> zawartosci = {{}, std::vector<std::uint8_t>(dobry.begin(), dobry.end() - 1)};
    auto wiersz14 = dobry;
    wiersz14[Bloki(SlotOkna(5)).wyniki + RozmiarBlokuWynikowOkna - 4] = 14;
    zawartosci.push_back(wiersz14);
    for (const wzorzec::StaryUklad& u : wzorzec::StareUklady()) zawartosci.push_back(wzorzec::DoUkladu(u, wiersz14));
    for (const auto& [pole, tekst] : {std::pair{velu1::Edit102, "1E39"}, {velu1::Edit99, "4E38"}}) {
        auto koszt = dobry;
        Tekst(koszt, Miejsce(Forma::Form1, pole).offset, tekst);
        zawartosci.push_back(koszt);
    }
    std::mt19937 los(65);
    for (int proba = 0; proba < 30; ++proba) {
        auto bajty = dobry;
        for (int k = 0; k < 40; ++k) bajty[los() % bajty.size()] = proba % 2 ? 255 : static_cast<std::uint8_t>(los());
        zawartosci.push_back(bajty);
    }
    std::vector<std::string> pliki;
    for (std::size_t i = 0; i < zawartosci.size(); ++i) pliki.push_back(Plik(std::to_string(i) + ".okp", zawartosci[i]));
    const fs::path folderZamiastPliku = folder / "folderZamiastPliku.okp";
    fs::create_directory(folderZamiastPliku);
    const fs::path fifo = folder / "fifo.okp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& p : {folder / "brak.okp", folderZamiastPliku, fifo}) pliki.push_back(p.string());

    int otwarte = 0, odrzucone = 0;
    for (const std::string& plik : pliki) {
        SCOPED_TRACE(plik);
        services.files->queuePath(dobryPlik);
        Form1->Otwrz1Click();
        Wpisz();
        services.messages->takeShown();
        const TForm* okna[] = {Form1, Form5, Form15};
        std::vector<StanOkna> przed;
        for (const TForm* okno : okna) przed.push_back(ZapiszStan(*okno));

        services.files->queuePath(plik);
        {
            const Watchdog watchdog("opening " + plik);
            Form1->Otwrz1->UserClick();
        }
        const auto komunikaty = services.messages->takeShown();
        ASSERT_FALSE(komunikaty.empty());
        const std::string& ostatni = komunikaty.back().text;
        if (ostatni == Odczytany || ostatni.starts_with("Wczytany projekt został utworzony w poprzedniej wersji")) {
            ++otwarte;
            continue;
        }
        ++odrzucone;
        for (std::size_t i = 0; i < przed.size(); ++i) {
            const auto roznice = Roznice(przed[i], ZapiszStan(*okna[i]));
            EXPECT_TRUE(roznice.empty()) << okna[i]->Name() << ": " << OpisRoznic(roznice);
        }
    }
    EXPECT_GT(otwarte, 2);
    EXPECT_GT(odrzucone, 5);
}

// A district-heated building whose station has no heating day and whose inside temperature is
// not 20: the reset's "20" makes the district-heating price divide by a degree-day sum of 0. "Nowy"
// and "Otwórz" still leave every window exactly as they leave a freshly started program's, whether
// the building was typed or opened from its file.
enum class Wejscie { Wpisany, Otwarty };
enum class Polecenie { Nowy, Otworz };

class PrzejscieTest : public ProjektTest, public ::testing::WithParamInterface<std::tuple<Wejscie, Polecenie>> {
protected:
    static constexpr std::array<const char*, 12> DniBezOgrzewania = {"0", "-0", "00", "0", "0", "0",
                                                                      "0", "0", "0", "0", "-0", "00"};
    static constexpr std::array<std::pair<NazwaEdycji, const char*>, 6> Taryfy = {{{velu1::Edit89, "10"},
                                                                                   {velu1::Edit90, "2"},
                                                                                   {velu1::Edit91, "30"},
                                                                                   {velu1::Edit92, "4"},
                                                                                   {velu1::Edit93, "5"},
                                                                                   {velu1::Edit83, "18"}}};

    void WpiszBudynek() const
    {
        // The station and the outside temperature are typed on their own page.
        Form1->PageControl1->SetActivePage(Form1->TabSheet1);
        Form1->Edyta(velu1::Edit13)->UserType("120");
        Form1->Edyta(velu1::Edit17)->UserType("55");
        Form1->Lista(velu1::ComboBox2)->UserType("Testowa");
        for (int m = 0; m < 12; ++m) {
            Kontrolka(*Form1, velu1::StringGrid1)->SetCells(m, 0, "-1");
            Kontrolka(*Form1, velu1::StringGrid1)->SetCells(m, 1, DniBezOgrzewania[static_cast<std::size_t>(m)]);
        }
        Form1->Lista(velu1::ComboBox1)->UserType("-20");
        for (const auto& [pole, tekst] : Taryfy) Form1->Edyta(pole)->UserType(tekst);
    }

    std::string PlikBudynku() const
    {
        auto bajty = Zapis();
        Tekst(bajty, Miejsce(Forma::Form1, velu1::Edit13).offset, "120");
        Tekst(bajty, Miejsce(Forma::Form1, velu1::Edit17).offset, "55");
        Tekst(bajty, Miejsce(Forma::Form1, velu1::ComboBox2).offset, "Testowa");
        for (int m = 0; m < 12; ++m) {
            Tekst(bajty, Miejsce(Forma::Form1, velu1::StringGrid1, m, 0).offset, "-1");
            Tekst(bajty, Miejsce(Forma::Form1, velu1::StringGrid1, m, 1).offset, DniBezOgrzewania[static_cast<std::size_t>(m)]);
        }
        Tekst(bajty, Miejsce(Forma::Form1, velu1::ComboBox1).offset, "-20");
        for (const auto& [pole, tekst] : Taryfy) Tekst(bajty, Miejsce(Forma::Form1, pole).offset, tekst);
        return Plik("bez_dni.okp", bajty);
    }

    void Wykonaj(Polecenie polecenie, const std::string& projekt) const
    {
        if (polecenie == Polecenie::Nowy) {
            services.messages->queueAnswer(MsgResult::No);
            Kontrolka(*Form1, velu1::Nowy1)->UserClick();
        } else {
            services.files->queuePath(projekt);
            Form1->Otwrz1->UserClick();
        }
    }

    static std::vector<StanOkna> Stany()
    {
        return {ZapiszStan(*Form1), ZapiszStan(*Form5), ZapiszStan(*Form15)};
    }
};

TEST_P(PrzejscieTest, ABuildingOverAStationWithoutHeatingDaysGivesWayWhole)
{
    const auto [wejscie, polecenie] = GetParam();
    Form1->Show();
    const std::string projekt = Plik("projekt.okp", RekordOtagowany());
    const std::string budynek = PlikBudynku();
    Wykonaj(polecenie, projekt);
    const std::vector<StanOkna> oczekiwane = Stany();
    const std::string budynekPo = Form1->Edyta(velu1::Edit1)->Text();
    Komunikaty();

    if (wejscie == Wejscie::Wpisany) {
        WpiszBudynek();
        // Typed, the price says at once that it cannot be computed.
        const std::vector<std::string> komunikaty = Komunikaty();
        ASSERT_FALSE(komunikaty.empty());
        EXPECT_EQ(komunikaty.back(), "ORVIK | Dzielenie zmiennoprzecinkowe przez zero");
    } else {
        services.files->queuePath(budynek);
        Form1->Otwrz1->UserClick();
    }
    ASSERT_EQ(Form1->Edyta(velu1::Edit83)->Text(), "18");
    ASSERT_EQ(Form1->Edyta(velu1::Edit96)->Text(), "");
    Komunikaty();

    Wykonaj(polecenie, projekt);

    // The command's own words only: the reset says nothing.
    EXPECT_EQ(KomunikatyPoStacji(), std::vector<std::string>{polecenie == Polecenie::Nowy
                                                                 ? "ORVIK - Zapis projektu | Czy chcesz zapisać projekt do pliku?"
                                                                 : "ORVIK - Odczyt projektu | " + Odczytany});
    const std::vector<StanOkna> po = Stany();
    for (std::size_t i = 0; i < po.size(); ++i) {
        const auto roznice = Roznice(oczekiwane[i], po[i]);
        EXPECT_TRUE(roznice.empty()) << i << ": " << OpisRoznic(roznice);
    }
    EXPECT_EQ(Form1->Edyta(velu1::Edit1)->Text(), budynekPo);
    EXPECT_EQ(Form1->Edyta(velu1::Edit13)->Text(), polecenie == Polecenie::Nowy ? "" : "1627");
}

INSTANTIATE_TEST_SUITE_P(WszystkieDrogi, PrzejscieTest,
                         ::testing::Combine(::testing::Values(Wejscie::Wpisany, Wejscie::Otwarty),
                                            ::testing::Values(Polecenie::Nowy, Polecenie::Otworz)));

TEST_F(ProjektTest, TheStartUpArgumentOpensOnceOverTheFreshWindows)
{
    const std::string plik = Plik("start.okp", RekordOtagowany());
    argumentyProgramu = {plik};
    Form1->Show();
    Form1->Hide();
    Form1->Show();
    argumentyProgramu.clear();
    EXPECT_EQ(KomunikatyPoStacji(), std::vector<std::string>{"ORVIK - Odczyt projektu | " + Odczytany});
    EXPECT_EQ(Form1->Caption(), "ORVIK     " + plik);
    EXPECT_EQ(Form1->Edyta(velu1::Edit13)->Text(), "1627");
}

// A project named on the command line, relative to the folder the program was started in, is
// where the project dialogs start, as one opened through the open dialog is: the open dialog
// proposes it, the save dialog starts in its folder.
TEST_F(ProjektTest, TheStartUpArgumentSetsTheFolderOfTheProjectDialogs)
{
    Plik("start.okp", RekordOtagowany());
    const std::filesystem::path przed = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    argumentyProgramu = {"start.okp"};
    Form1->Show();
    argumentyProgramu.clear();
    std::filesystem::current_path(przed);
    EXPECT_EQ(KomunikatyPoStacji(), std::vector<std::string>{"ORVIK - Odczyt projektu | " + Odczytany});

    services.files->queuePath("");
    Form1->Otwrz1Click();
    services.files->queuePath("");
    EXPECT_FALSE(Form1->Projekt().ZapiszPlik());
    const auto& dialogi = services.files->asked();
    ASSERT_EQ(dialogi.size(), 2u);
    const DialogFolders foldery;
    EXPECT_EQ(foldery.start(dialogi[0]).folder, folder.string());
    EXPECT_EQ(foldery.start(dialogi[0]).fileName, "start.okp");
    EXPECT_EQ(foldery.start(dialogi[1]).folder, folder.string());
    EXPECT_EQ(foldery.start(dialogi[1]).fileName, "");
}

} // namespace
} // namespace orvik::test
