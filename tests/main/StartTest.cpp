#include "app/velu1.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/NazwyOknaOptymalizacji.h"
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "main/Start.h"
#include "optim/okna/velu5.h"
#include "platform/services/Program.h"
#include "platform/ui/Formularz.h"
#include "reports/okna/SekcjeRaportu.h"
#include "support/NazwyWRekordzie.h"
#include "PierwszyStartTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace orvik {
namespace {

namespace fs = std::filesystem;

class StartTest : public test::PierwszyStartTest {};

TEST_F(StartTest, CreatesEveryWindowOnceAndStopsTheSplashAt38Of42)
{
    const WynikStartu wynik = UtworzOknaProgramu(*Application);
    EXPECT_TRUE(wynik.zainstalowany);
    EXPECT_EQ(wynik.pozycjaPaska, 38);
    EXPECT_EQ(wynik.maksimumPaska, 42);
    EXPECT_EQ(Application->Forms().size(), 43u);
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(katalogProgramu, dane.string());
    EXPECT_TRUE(fs::exists(dane / "Temp.dta"));
}

// Every window built from form-kit tables: each name in them is a control of its class on it.
TEST_F(StartTest, EveryNameInTheWindowsTablesIsAControlOfItsClass)
{
    UtworzOknaProgramu(*Application);
    std::size_t tabele = 0;
    for (const TForm* okno : Application->Forms()) {
        for (const TabelaFormy* tabela : okno->TabeleFormularza()) {
            EXPECT_EQ(SprawdzFormularz(*okno, *tabela), std::vector<std::string>{});
            ++tabele;
        }
    }
    // The main window's input tabs, its four result tabs with the three pages of "Ocena budynku",
    // the about window.
    EXPECT_GE(tabele, 9u);
    EXPECT_EQ(Form1->TabeleFormularza().size(), 8u);
}

// The names the slot table and the report's section table give, and the menu items the
// calculations read, checked as the windows' own tables are: each is a control of its class on its
// window. A slot's names are found member by member, so a member added to the table is checked
// too: the inputs of a slot's page are the optimisation window's, its result page the main
// window's, and a name of the slot itself or of its kind is on one of the two. (The project
// record's fields have their own check against the windows.)
TEST_F(StartTest, EveryNameOfTheSlotAndSectionTablesIsAControlOfItsClass)
{
    UtworzOknaProgramu(*Application);
    TabelaFormy form1, form5, jednoZDwoch;
    const auto dodaj = [](TabelaFormy& t, const std::vector<NazwaPola>& nazwy) {
        for (NazwaPola n : nazwy) t.push_back({.nazwa = n});
    };
    for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
        dodaj(form5, test::NazwyW(s.przegroda));
        dodaj(form5, test::NazwyW(s.okno));
        dodaj(form1, test::NazwyW(s.wyniki));
        dodaj(jednoZDwoch, test::NazwyW(s));
        dodaj(jednoZDwoch, test::NazwyW(s.opisRodzaju()));
    }
    for (const SekcjaRaportu& sekcja : SekcjeRaportu())
        if (sekcja.strona) dodaj(form1, {*sekcja.strona});
    dodaj(form1, {velu1::Tylkooptymalizacja1, velu1::Uproszczona, velu1::Dokladna});
    dodaj(form5, {velu5::SPBT1, velu5::NPV1});

    EXPECT_EQ(SprawdzFormularz(*Form1, form1), std::vector<std::string>{});
    EXPECT_EQ(SprawdzFormularz(*Form5, form5), std::vector<std::string>{});
    for (const OpisKontrolki& k : jednoZDwoch)
        EXPECT_TRUE(SprawdzFormularz(*Form1, {k}).empty() || SprawdzFormularz(*Form5, {k}).empty())
            << TekstNazwy(k.nazwa) << " is a control of its class on neither window";
    // Each slot's page has at least eight inputs and its result page eight named controls.
    EXPECT_GT(form1.size(), 51u * 8);
    EXPECT_GT(form5.size(), 51u * 8);
    EXPECT_GT(jednoZDwoch.size(), form1.size() + form5.size());
}

TEST_F(StartTest, WithoutAnInstallationNothingMoreIsCreatedOrWritten)
{
    ::setenv("ORVIK_SHIPPED_DATA", (dane.string() + "-brak").c_str(), 1);
    const WynikStartu wynik = UtworzOknaProgramu(*Application);
    EXPECT_FALSE(wynik.zainstalowany);
    EXPECT_EQ(Application->Forms().size(), 1u);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(fs::exists(dane));
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "ORVIK - Niepoprawna instalacja");
    EXPECT_EQ(shown[0].text, "Program nie został poprawnie zainstalowany na tym komputerze!");
    EXPECT_EQ(shown[0].icon, MsgIcon::Warning);
}

TEST_F(StartTest, TheCalculatorCommandReportsAMissingCalculator)
{
    UtworzOknaProgramu(*Application);
    services.shell->setCalculatorResult(false);
    Form1->KALKULATOR1->Click();
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "ORVIK - kalkulator");
    EXPECT_EQ(shown[0].text, "Brak kalkulatora systemowego!");
    services.shell->setCalculatorResult(true);
    Form1->KALKULATOR1->Click();
    EXPECT_TRUE(services.messages->takeShown().empty());
    EXPECT_EQ(services.shell->calls(), (std::vector<std::string>{"startCalculator", "startCalculator"}));
}

// Everything of a folder a rewrite would change, entry by entry: kind, inode, time of change,
// and the bytes of a file or the target of a link.
std::map<std::string, std::string> StanFolderu(const fs::path& folder)
{
    std::map<std::string, std::string> stan;
    for (const fs::directory_entry& wpis : fs::recursive_directory_iterator(folder)) {
        struct stat s {};
        EXPECT_EQ(::lstat(wpis.path().c_str(), &s), 0);
        std::string opis = std::to_string(s.st_mode) + " " + std::to_string(s.st_ino) + " " +
                           std::to_string(s.st_mtim.tv_sec) + "." + std::to_string(s.st_mtim.tv_nsec) + " ";
        if (S_ISLNK(s.st_mode)) opis += fs::read_symlink(wpis.path()).string();
        else if (S_ISREG(s.st_mode)) {
            std::ifstream plik(wpis.path(), std::ios::binary);
            opis.append(std::istreambuf_iterator<char>(plik), {});
        }
        stan[fs::relative(wpis.path(), folder).string()] = opis;
    }
    return stan;
}

// A start and an end with nothing typed rewrite no file of the data folder: not the catalogues,
// not the company's files with lines past those the program knows, a NUL, "1,0" for the card's
// scale, nor the company's files as links to a share that is not mounted.
TEST_F(StartTest, StartAndQuitWithNothingTypedLeaveEveryFileOfTheDataFolderAsItWas)
{
    UtworzOknaProgramu(*Application);
    Application->DestroyForms(); // the first start fills the folder
    const std::string firma = "Gda\xF1sk\r\nD\xB3uga 1\n58\r\n\r\nZorza" + std::string(1, '\0') +
                              " Sp. z o.o.\r\nlinia 6\r\nlinia 7\r\n";
    const std::string karta = "410\r\n860\r\n1,0\r\nlinia 4\r\n";
    for (const bool linki : {false, true}) {
        SCOPED_TRACE(linki ? "links to nothing" : "files");
        for (const auto& [nazwa, tresc] : {std::pair{"danefirmy.dta", firma}, std::pair{"paramloga.dta", karta}}) {
            fs::remove(dane / nazwa);
            if (linki) fs::create_symlink(dane / "udzial" / nazwa, dane / nazwa);
            else std::ofstream(dane / nazwa, std::ios::binary) << tresc;
        }
        const auto przed = StanFolderu(dane);
        ASSERT_GT(przed.size(), 20u);
        UtworzOknaProgramu(*Application);
        Application->DestroyForms();
        EXPECT_EQ(StanFolderu(dane), przed);
        EXPECT_TRUE(services.messages->takeShown().empty());
    }
}

} // namespace
} // namespace orvik
