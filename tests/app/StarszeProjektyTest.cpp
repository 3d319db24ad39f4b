// Project files of the older layouts through the real windows: what each layout holds shows its
// tag, what it lacks shows the reset's values, the captions and pages each rebuilds, its messages
// and their order, the stored states that decide what shows, a file that cannot be read, and a
// loaded project saved and opened again as a current one.
#include "support/OknoTest.h"

#include "RekordTestowy.h"
#include "StarszeUklady.h"
#include "WzorzecRekordu.h"
#include "calc/NazwyOknaGlownego.h"
#include "app/OknaProgramu.h"
#include "app/velu1_projekt.h"
#include "app/velu1_wyczysc.h"
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "optim/okna/velu15.h"
#include "optim/okna/velu5.h"
#include "platform/services/Program.h"
#include "platform/ui/Ui.h"
#include "project/BlokiPrzegrod.h"
#include "project/WypelnijProjekt.h"

#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <set>

namespace orvik::test {
namespace {

namespace fs = std::filesystem;

// The assessment's five verdicts, best first.
const NazwaEtykiety Werdykty[] = {velu1::Label687, velu1::Label688, velu1::Label689, velu1::Label690, velu1::Label691};
using wzorzec::StaryUklad;

const std::string Odczytany = "Projekt został pomyślnie odczytany z pliku!";
const std::string BladSiatki = "Indeks siatki poza zakresem";
const std::string Ramka = "Określenie optymalnego oporu cieplnego - ";
const char* const Orientacje[] = {"S", "W", "N", "E", "S-W", "N-W", "N-E", "S-E"};

std::string Ostrzezenie(const std::string& wersja)
{
    return "ORVIK - Ostrzeżenie | Wczytany projekt został utworzony w poprzedniej wersji (" + wersja + ") programu.";
}

// Boxes with the main window's caption at the moment each shows, so their order against the
// caption's change is seen.
class KomunikatyZPodpisem : public ScriptedMessageService {
public:
    MsgResult show(const std::string& caption, const std::string& text, MsgIcon icon, MsgButtons buttons) override
    {
        podpisy.push_back(Form1 ? Form1->Caption() : "");
        return ScriptedMessageService::show(caption, text, icon, buttons);
    }
    std::vector<std::string> podpisy;
};

using wzorzec::I32;
using wzorzec::Tekst;

std::vector<std::uint8_t> Otagowany() { return wzorzec::Rekord(wzorzec::OtagowaneOkna()); }

bool OsiemWierszy(const StaryUklad& u) { return u.nazwa == "49492" || u.nazwa == "49580"; }

// Under NPV every load empties the opaque pages' tz values.
bool WartoscTzPodNpv(std::size_t offset)
{
    for (const auto& s : PrzegrodyDoOptymalizacji())
        if (!s.jestOknem() && offset == Bloki(s).wyniki + 63) return true;
    return false;
}

// Fields whose shown value a load makes differ from the file on purpose.
bool Pominiety(const StaryUklad& u, std::size_t offset)
{
    if (offset == 10650) return true; // Edit111, recomputed from the cost total
    if (offset >= 91366 && offset <= 91421) return true; // the input window's page bytes: never read
    // Rows 9-32's pages are hidden, whatever they showed: checked on their own.
    if (OsiemWierszy(u) && offset >= 91342 && offset <= 91365) return true;
    return WartoscTzPodNpv(offset);
}

class StarszeProjektyTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        auto komunikaty = std::make_unique<KomunikatyZPodpisem>();
        zPodpisem = komunikaty.get();
        services.messages = komunikaty.get();
        Services::install(std::move(komunikaty));
        NoweOkna();
    }
    void TearDown() override
    {
        argumentyProgramu.clear();
        Form5 = nullptr;
        Form15 = nullptr;
        OknoTest::TearDown();
    }

    void NoweOkna()
    {
        Application->DestroyForms();
        UtworzOknoGlowne();
        Form5 = Application->CreateForm<TForm5>();
        Form15 = Application->CreateForm<TForm15>();
    }

    std::vector<std::uint8_t> Zapis() const
    {
        return ZakodujProjekt(WypelnijProjekt(OknaProgramu(*Form1, *Form5, *Form15))).bytes();
    }

    std::string Plik(const std::string& nazwa, const std::vector<std::uint8_t>& bajty) const
    {
        return wzorzec::ZapiszPlik(folder / nazwa, bajty);
    }

    // "caption | text @ the window's caption then"; the tagged station cells hold no temperatures,
    // which a handler says while the record loads.
    std::vector<std::string> Komunikaty()
    {
        std::vector<std::string> teksty;
        const auto pokazane = services.messages->takeShown();
        for (std::size_t k = 0; k < pokazane.size(); ++k) {
            if (pokazane[k].text == "Podałeś błędną wartość temperatury!") continue;
            teksty.push_back(pokazane[k].caption + " | " + pokazane[k].text + " @ " + zPodpisem->podpisy.at(k));
        }
        zPodpisem->podpisy.clear();
        return teksty;
    }

    // Values of their own for what the reset leaves as it is, and rows 9-32's pages shown.
    void Oznacz()
    {
        Kontrolka(*Form15, velu15::Label2)->SetCaption("L2");
        Kontrolka(*Form15, velu15::Label4)->SetCaption("L4");
        Kontrolka(*Form15, velu15::Edit117)->SetText("117");
        for (int r = 9; r <= 32; ++r) {
            Kontrolka(*Form1, SlotOkna(r).wyniki.zakladka)->SetCaption("stara");
            Kontrolka(*Form1, SlotOkna(r).wyniki.zakladka)->SetTabVisible(true);
            Kontrolka(*Form1, SlotOkna(r).wyniki.ramka)->SetCaption("stara ramka");
        }
    }

    // The captions of window rows 9-32's pages and frames.
    std::vector<std::string> PodpisyDalszychOkien() const
    {
        std::vector<std::string> podpisy;
        for (int r = 9; r <= 32; ++r) {
            podpisy.push_back(PodpisStrony(SlotOkna(r)));
            podpisy.push_back(PodpisRamki(SlotOkna(r)));
        }
        return podpisy;
    }

    std::string PodpisStrony(const TPrzegrodaDoOptymalizacji& s) const
    {
        return Kontrolka(*Form1, s.wyniki.zakladka)->Caption();
    }
    std::string PodpisRamki(const TPrzegrodaDoOptymalizacji& s) const
    {
        return Kontrolka(*Form1, s.wyniki.ramka)->Caption();
    }

    // Rows 9-32 are the reader's only in the 91772-byte layout: elsewhere their captions stay as
    // they were before it ran.
    void SprawdzPodpisy(const StaryUklad& u, const std::vector<std::string>& dalszePrzed) const
    {
        if (u.nazwa != "91772") {
            EXPECT_EQ(PodpisyDalszychOkien(), dalszePrzed);
        }
        for (const auto& s : PrzegrodyDoOptymalizacji()) {
            if (s.rodzaj != RodzajSlotu::ScianaZewnetrzna) continue;
            const std::string opis = u.nazwa == "1.0" ? std::to_string(s.numerWRodzaju)
                                                      : std::to_string(91222 + 11 * (s.numerWRodzaju - 1));
            EXPECT_EQ(PodpisStrony(s), opis) << s.numerWRodzaju;
            EXPECT_EQ(PodpisRamki(s), Ramka + "Ściany zewnętrzne" + (u.nazwa == "1.2" ? " " : " - ") + opis);
        }
        const int wierszy = u.nazwa == "91772" ? 32 : 8;
        for (int r = 1; r <= 32; ++r) {
            const TPrzegrodaDoOptymalizacji& s = SlotOkna(r);
            SCOPED_TRACE(r);
            if (r > wierszy) {
                EXPECT_EQ(Kontrolka(*Form1, s.wyniki.zakladka)->TabVisible(), !OsiemWierszy(u));
                continue;
            }
            const std::string orientacja = Kontrolka(*Form1, *s.orientacja)->Text();
            if (u.wersja1) {
                EXPECT_EQ(orientacja, Orientacje[(r - 1) % 8]);
            }
            if (u.nazwa == "49492" || u.nazwa == "1.2") {
                EXPECT_EQ(PodpisStrony(s), orientacja);
                EXPECT_EQ(PodpisRamki(s), Ramka + "Okna i drzwi" + (r == 1 ? " - " : "  - ") + orientacja);
                continue;
            }
            const std::string opis = u.nazwa == "1.0" ? std::to_string(r) : std::to_string(91422 + 11 * (r - 1));
            EXPECT_EQ(PodpisStrony(s), orientacja + " - " + opis);
            EXPECT_EQ(PodpisRamki(s), Ramka + "Okna i drzwi - " + orientacja + " - " + opis);
        }
    }

    KomunikatyZPodpisem* zPodpisem = nullptr;
};

// Every field the layout holds shows its tag, every other one what the windows showed before (the
// reset's values after "Otwórz", the first values at start-up); then the captions and messages.
TEST_F(StarszeProjektyTest, EachLayoutShowsWhatItHoldsAndLeavesTheRest)
{
    for (const StaryUklad& u : wzorzec::StareUklady()) {
        for (const bool start : {false, true}) {
            SCOPED_TRACE(u.nazwa + (start ? " at start-up" : " opened"));
            auto rekord = Otagowany();
            const std::string plik = Plik("p.okp", wzorzec::DoUkladu(u, rekord));
            if (u.wersja1) rekord[10460] = 2; // the file's fuel byte 1 is oil
            NoweOkna();
            Oznacz();
            if (!start) Form1->Czyszczenie().WyczyscProjekt();
            const auto przed = Zapis();
            const auto dalszePrzed = PodpisyDalszychOkien();
            const std::string podpisPrzed = Form1->Caption();
            if (start) {
                argumentyProgramu = {plik};
                Form1->Show();
                argumentyProgramu.clear();
            } else {
                services.files->queuePath(plik);
                Form1->Otwrz1Click();
            }
            const auto po = Zapis();
            int bledy = 0;
            for (const wzorzec::Pole& p : wzorzec::Pola()) {
                if (Pominiety(u, p.offset)) continue;
                const auto& wzor = wzorzec::Czyta(u, p) ? rekord : przed;
                const std::size_t n = p.typ == TypPola::S ? p.n + 1 : p.typ == TypPola::I32 ? 4 : 1;
                const auto od = static_cast<std::ptrdiff_t>(p.offset);
                if (!std::equal(wzor.begin() + od, wzor.begin() + od + static_cast<std::ptrdiff_t>(n), po.begin() + od) &&
                    ++bledy < 30)
                    ADD_FAILURE() << p.kontrolka << " at " << p.offset << (wzorzec::Czyta(u, p) ? " (held)" : " (lacking)");
            }
            EXPECT_EQ(bledy, 0);
            if (u.nazwa == "1.0") {
                EXPECT_EQ(Kontrolka(*Form15, velu15::Label2)->Caption(), "L2");
                EXPECT_EQ(Kontrolka(*Form15, velu15::Label4)->Caption(), "L4");
                EXPECT_EQ(Kontrolka(*Form15, velu15::Edit117)->Text(), "117");
            }
            SprawdzPodpisy(u, dalszePrzed);

            const std::string podpisPo = "ORVIK     " + plik;
            EXPECT_EQ(Form1->Caption(), podpisPo);
            EXPECT_EQ(Form1->StatusBar1->SimpleText(), plik);
            const std::string bezPliku = start ? podpisPrzed : "ORVIK";
            std::vector<std::string> oczekiwane;
            if (u.nazwa == "1.0") oczekiwane = {Ostrzezenie("1.0") + " @ " + podpisPo};
            else if (u.nazwa == "1.2") oczekiwane = {Ostrzezenie("1.2") + " @ " + bezPliku};
            else oczekiwane = {"ORVIK - Odczyt projektu | " + Odczytany + " @ " + bezPliku};
            EXPECT_EQ(Komunikaty(), oczekiwane);
        }
    }
}

// Stored states that decide what the windows show, per layout; the file starts as the tagged one.
TEST_F(StarszeProjektyTest, StoredStatesLoadAsTheirRulesSay)
{
    struct Przypadek {
        std::vector<std::string> uklady;
        const char* nazwa;
        std::function<void(std::vector<std::uint8_t>&)> zmien; // on the current record
        std::uint8_t paliwo1;
        std::function<void()> sprawdz;
    };
    const std::vector<std::string> wszystkie = {"91772", "49492", "49580", "1.0", "1.2"};
    const std::vector<std::string> wersje1 = {"1.0", "1.2"};
    const std::vector<std::string> pozniejsze = {"91772", "49492", "49580"};
    const auto widoczne = [](int werdykt) {
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Kontrolka(*Form1, Werdykty[k])->Visible(), k == werdykt) << k;
    };
    const auto paliwo = [](int pozycja, const char* jednostka) {
        return [=] {
            EXPECT_EQ(Form1->Lista(velu1::ComboBox4)->ItemIndex(), pozycja);
            EXPECT_EQ(Kontrolka(*Form1, velu1::Label161)->Caption(), jednostka);
        };
    };
    const Przypadek przypadki[] = {
        {wszystkie, "criterion 0", [](auto& r) { I32(r, 11628, 0); }, 1, [] { EXPECT_TRUE(Form5->SPBT1->Checked()); }},
        {wszystkie, "criterion 7", [](auto& r) { I32(r, 11628, 7); }, 1, [] { EXPECT_TRUE(Form5->NPV1->Checked()); }},
        {wszystkie, "verdict 2 over an earlier one", [](auto& r) { r[68569] = 2; }, 1, [&] { widoczne(2); }},
        // "Otwórz" hides the verdicts before the file is read.
        {wszystkie, "verdict 9 shows none", [](auto& r) { r[68569] = 9; }, 1, [&] { widoczne(-1); }},
        {wszystkie, "mode byte 1", [](auto& r) { r[10852] = 1; }, 1,
         [] {
             EXPECT_TRUE(Form1->Tylkooptymalizacja1->Checked());
             EXPECT_FALSE(Form1->Edyta(velu1::Edit13)->Enabled());
             EXPECT_EQ(Form1->Edyta(velu1::Edit13)->Text(), "1627");
         }},
        {wszystkie, "empty Edit108 hides E", [](auto& r) { Tekst(r, 10853, ""); }, 1,
         [] { EXPECT_FALSE(Form1->TabSheet2->TabVisible()); }},
        {wszystkie, "Ewz hides the assessment", [](auto& r) { Tekst(r, 68492, "Ewz"); }, 1,
         [] { EXPECT_FALSE(Form1->TabSheet19->TabVisible()); }},
        {wszystkie, "ewz shows it", [](auto& r) { Tekst(r, 68492, "ewz"); }, 1,
         [] { EXPECT_TRUE(Form1->TabSheet19->TabVisible()); }},
        {wszystkie, "an empty assessment text shows it", [](auto& r) { Tekst(r, 68492, ""); }, 1,
         [] { EXPECT_TRUE(Form1->TabSheet19->TabVisible()); }},
        {wersje1, "fuel 0: gas", [](auto&) {}, 0, paliwo(0, "GJ/m")},
        {wersje1, "fuel 1: oil", [](auto&) {}, 1, paliwo(2, "GJ/t")},
        {wersje1, "fuel 2: hard coal", [](auto&) {}, 2, paliwo(3, "GJ/t")},
        {wersje1, "fuel 3: biomass", [](auto&) {}, 3, paliwo(5, "GJ/t")},
        // No fuel chosen and no change handler: the unit label keeps the reset's.
        {wersje1, "fuel 4: none", [](auto&) {}, 4, [] { EXPECT_EQ(Form1->Lista(velu1::ComboBox4)->ItemIndex(), -1); }},
        {wersje1, "fuel 255: none", [](auto&) {}, 255, [] { EXPECT_EQ(Form1->Lista(velu1::ComboBox4)->ItemIndex(), -1); }},
        {{"1.2"}, "an empty wall description", [](auto& r) { Tekst(r, 91222, ""); }, 1,
         [] {
             const TPrzegrodaDoOptymalizacji& s = PrzegrodyDoOptymalizacji()[0];
             EXPECT_EQ(Kontrolka(*Form1, s.wyniki.zakladka)->Caption(), "");
             EXPECT_EQ(Kontrolka(*Form1, s.wyniki.ramka)->Caption(), Ramka + "Ściany zewnętrzne ");
         }},
    };
    for (const Przypadek& p : przypadki) {
        for (const std::string& nazwa : p.uklady) {
            SCOPED_TRACE(nazwa + ": " + p.nazwa);
            const StaryUklad& u = wzorzec::StaryUkladNazwany(nazwa);
            auto rekord = Otagowany();
            p.zmien(rekord);
            Form1->Czyszczenie().WyczyscProjekt();
            Kontrolka(*Form1, velu1::Label687)->SetVisible(true);
            services.files->queuePath(Plik("p.okp", wzorzec::DoUkladu(u, rekord, 0xEE, p.paliwo1)));
            Form1->Otwrz1->UserClick();
            const auto komunikaty = Komunikaty();
            ASSERT_FALSE(komunikaty.empty());
            EXPECT_EQ(komunikaty.back().find(u.wersja1 ? "ORVIK - Ostrzeżenie" : "ORVIK - Odczyt projektu"), 0u)
                << komunikaty.back();
            p.sprawdz();
        }
    }
}

// Typed by hand and shown under a file's name: what a failed open must leave.
void Wpisz()
{
    Form1->Edyta(velu1::Edit13)->SetText("7");
    Form1->TabSheet2->SetTabVisible(true);
    Form1->SetCaption("ORVIK     stary.okp");
    Form1->StatusBar1->SetSimpleText("stary.okp");
}

void SprawdzNietkniety()
{
    EXPECT_EQ(Form1->Edyta(velu1::Edit13)->Text(), "7");
    EXPECT_TRUE(Form1->TabSheet2->TabVisible());
    EXPECT_EQ(Form1->Caption(), "ORVIK     stary.okp");
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), "stary.okp");
}

TEST_F(StarszeProjektyTest, AStoredRowOutsideItsTableIsTheGridsErrorAndTheProjectStays)
{
    const std::size_t wiersz = Bloki(SlotOkna(5)).wyniki + 1100 - 4;
    for (const char* nazwa : {"91772", "49492", "49580"}) {
        auto rekord = Otagowany();
        I32(rekord, wiersz, 14);
        Wpisz();
        services.files->queuePath(Plik("w.okp", wzorzec::DoUkladu(wzorzec::StaryUkladNazwany(nazwa), rekord)));
        Form1->Otwrz1->UserClick();
        const auto komunikaty = services.messages->takeShown();
        zPodpisem->podpisy.clear();
        ASSERT_EQ(komunikaty.size(), 1u) << nazwa;
        EXPECT_EQ(komunikaty[0].text, BladSiatki);
        EXPECT_EQ(komunikaty[0].icon, MsgIcon::Error);
        SprawdzNietkniety();
    }
}

// With every descriptor in use, the file can be found but not opened.
class BezDeskryptorow {
public:
    BezDeskryptorow()
    {
        ::getrlimit(RLIMIT_NOFILE, &przed_);
        const int wolny = ::dup(0);
        ::close(wolny);
        rlimit limit = przed_;
        limit.rlim_cur = static_cast<rlim_t>(wolny);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~BezDeskryptorow() { ::setrlimit(RLIMIT_NOFILE, &przed_); }

private:
    rlimit przed_{};
};

TEST_F(StarszeProjektyTest, AnOlderFileThatCannotBeReadGivesTheReadErrorAndTheProjectStays)
{
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer build checks the dynamic type of the error it shows through a pipe of its own,
    // which cannot be opened either with every descriptor in use: it would report a sound error
    // object as invalid.
    GTEST_SKIP() << "needs free descriptors under the sanitizers";
#endif
    for (const StaryUklad& u : wzorzec::StareUklady()) {
        const std::string plik = Plik("p.okp", wzorzec::DoUkladu(u, Otagowany()));
        Wpisz();
        services.files->queuePath(plik);
        {
            const BezDeskryptorow bez;
            Form1->Otwrz1->UserClick();
        }
        const auto komunikaty = services.messages->takeShown();
        zPodpisem->podpisy.clear();
        ASSERT_EQ(komunikaty.size(), 1u) << u.nazwa;
        EXPECT_EQ(komunikaty[0].text, "\"" + plik + "\": nie można otworzyć pliku") << u.nazwa;
        SprawdzNietkniety();
    }
}

// Saved again, the project is a current one that opens to the same values; only the captions the
// current reader builds from orientation and description differ.
TEST_F(StarszeProjektyTest, ALoadedProjectSavesAsACurrentOneThatOpensTheSame)
{
    for (const StaryUklad& u : wzorzec::StareUklady()) {
        SCOPED_TRACE(u.nazwa);
        NoweOkna();
        services.files->queuePath(Plik("p.okp", wzorzec::DoUkladu(u, Otagowany())));
        Form1->Otwrz1Click();
        const auto wczytany = Zapis();
        const std::string plik = (folder / "nowy.okp").string();
        services.files->queuePath(plik);
        ASSERT_TRUE(Form1->Projekt().ZapiszPlik());
        EXPECT_EQ(fs::file_size(plik), RozmiarProjektu);
        services.messages->queueAnswer(MsgResult::No);
        Form1->Nowy1Click();
        services.files->queuePath(plik);
        Form1->Otwrz1Click();
        const auto komunikaty = Komunikaty();
        ASSERT_FALSE(komunikaty.empty());
        EXPECT_EQ(komunikaty.back().find("ORVIK - Odczyt projektu | " + Odczytany), 0u);
        const auto ponownie = Zapis();
        for (const wzorzec::Pole& p : wzorzec::Pola()) {
            if (p.offset == 10650 || WartoscTzPodNpv(p.offset)) continue; // Edit111, recomputed
            const std::size_t n = p.typ == TypPola::S ? p.n + 1 : p.typ == TypPola::I32 ? 4 : 1;
            const auto od = static_cast<std::ptrdiff_t>(p.offset);
            EXPECT_TRUE(std::equal(wczytany.begin() + od, wczytany.begin() + od + static_cast<std::ptrdiff_t>(n),
                                   ponownie.begin() + od))
                << p.kontrolka << " at " << p.offset;
        }
        const TPrzegrodaDoOptymalizacji& okno = SlotOkna(2);
        const std::string orientacja = Kontrolka(*Form1, *okno.orientacja)->Text();
        EXPECT_EQ(Kontrolka(*Form1, okno.wyniki.zakladka)->Caption(),
                  orientacja + " - " + Form1->Edyta(*okno.opis)->Text());
        const TPrzegrodaDoOptymalizacji& sciana = PrzegrodyDoOptymalizacji()[0];
        EXPECT_EQ(Kontrolka(*Form1, sciana.wyniki.ramka)->Caption(),
                  Ramka + "Ściany zewnętrzne - " + Form1->Edyta(*sciana.opis)->Text());
    }
}

} // namespace
} // namespace orvik::test
