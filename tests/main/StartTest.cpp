#include "app/velu1.h"
#include "main/Start.h"
#include "platform/services/Program.h"
#include "platform/ui/Formularz.h"
#include "support/UiTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace orvik {
namespace {

namespace fs = std::filesystem;

class StartTest : public test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        userData = fs::temp_directory_path() / ("orvik-start-" + std::to_string(::getpid()));
        fs::remove_all(userData);
        ::setenv("ORVIK_DATA_DIR", userData.c_str(), 1);
    }
    void TearDown() override
    {
        UiTest::TearDown();
        ::unsetenv("ORVIK_DATA_DIR");
        ::unsetenv("ORVIK_SHIPPED_DATA");
        fs::remove_all(userData);
    }
    fs::path userData;
};

TEST_F(StartTest, CreatesEveryWindowOnceAndStopsTheSplashAt38Of42)
{
    const WynikStartu wynik = UtworzOknaProgramu(*Application);
    EXPECT_TRUE(wynik.zainstalowany);
    EXPECT_EQ(wynik.pozycjaPaska, 38);
    EXPECT_EQ(wynik.maksimumPaska, 42);
    EXPECT_EQ(Application->Forms().size(), 42u);
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(katalogProgramu, userData.string());
    EXPECT_TRUE(fs::exists(userData / "Temp.dta"));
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

TEST_F(StartTest, WithoutAnInstallationNothingMoreIsCreatedOrWritten)
{
    ::setenv("ORVIK_SHIPPED_DATA", (userData.string() + "-brak").c_str(), 1);
    const WynikStartu wynik = UtworzOknaProgramu(*Application);
    EXPECT_FALSE(wynik.zainstalowany);
    EXPECT_EQ(Application->Forms().size(), 1u);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(fs::exists(userData));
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

} // namespace
} // namespace orvik
