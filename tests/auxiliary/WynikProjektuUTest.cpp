#include "auxiliary/dane/WynikProjektuU.h"

#include "auxiliary/dane/NazwyVelu2.h"
#include "auxiliary/dane/ProjektU.h"
#include "auxiliary/dane/WspolczynnikU.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace orvik {
namespace {

using namespace velu2;
using Wynik = std::variant<std::string, BrakUProjektu>;

class WynikProjektuUTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("wynik_u_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // One layer of 10 cm at λ 0,04 between Rsi 0,13 and Rse 0,04: Uk = 1 / 2,67; stored as "-5".
    static TProjektU Przegroda()
    {
        TProjektU p;
        p.liczbaWarstw = 1;
        p.kolumny[0][0] = "1";
        p.kolumny[1][0] = "Styropian";
        p.kolumny[2][0] = "0,04";
        p.kolumny[3][0] = "0,1";
        p.kolumny[KolumnaSG2][0] = "0,045";
        p.teksty = {{Edit6, "20"}, {Edit7, "-20"}, {Edit8, "0,13"}, {Edit9, "0,04"}, {Label30, "-5"}};
        p.indeksy = {{ComboBox2, 0}, {RG2, 0}, {RadioGroup1, 0}, {ComboBox3, 0}};
        return p;
    }

    // The newest layout's record cut or grown to the size: with no formal data and no later
    // corrections, its start is the older layouts' record too.
    std::filesystem::path Plik(const TProjektU& projekt, std::size_t rozmiar = TProjektU::Rozmiar) const
    {
        std::vector<std::uint8_t> bajty = ZakodujProjektU(projekt).bytes();
        bajty.resize(rozmiar, 0);
        const auto sciezka = folder / ("p" + std::to_string(licznik++) + ".oku");
        std::ofstream(sciezka, std::ios::binary)
            .write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
        return sciezka;
    }

    std::filesystem::path folder;
    mutable int licznik = 0;
};

TEST_F(WynikProjektuUTest, EveryLayoutGivesTheUItsInputsGiveNotTheStoredText)
{
    for (std::size_t rozmiar : {2216u, 63696u, 65376u, 65524u, 65628u, 65629u, 2 * 65628u})
        EXPECT_EQ(UProjektu(Plik(Przegroda(), rozmiar)), Wynik("0,375")) << rozmiar;
}

// B, Z and H fill Rg over the stored one as they do when the calculator opens the file.
TEST_F(WynikProjektuUTest, AGroundZoneTakesItsResistanceFromItsDimensions)
{
    const auto zRg = [](const std::string& rg) {
        TProjektU p = Przegroda();
        p.teksty[Edit8] = rg;
        return p;
    };
    const struct {
        const char* opis;
        std::string b, z, h;
        std::string rg; // the resistance the calculation must use
    } przypadki[] = {
        {"floor zone II", "10", "0,5", "", TekstOporuGruntuStrefyII("10", "0,5")},
        {"wall against the ground", "", "", "1,5", TekstOporuGruntuSciany("1,5")},
        {"H last over B and Z", "10", "0,5", "2", TekstOporuGruntuSciany("2")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ASSERT_NE(p.rg, "");
        TProjektU projekt = zRg("9");
        projekt.teksty[Edit10] = p.b;
        projekt.teksty[Edit11] = p.z;
        projekt.teksty[Edit12] = p.h;
        const Wynik u = UProjektu(Plik(projekt));
        EXPECT_EQ(u, UProjektu(Plik(zRg(p.rg))));
        EXPECT_NE(u, UProjektu(Plik(zRg("9"))));
    }
}

TEST_F(WynikProjektuUTest, AProjectThatGivesNoUOrIsNoneSaysWhich)
{
    const auto zmieniony = [](std::function<void(TProjektU&)> zmiana) {
        TProjektU p = Przegroda();
        zmiana(p);
        return p;
    };
    const struct {
        const char* opis;
        std::filesystem::path plik;
        BrakUProjektu brak;
    } przypadki[] = {
        {"no layers", Plik(zmieniony([](TProjektU& p) { p.liczbaWarstw = 0; })), BrakUProjektu::NieObliczony},
        {"λ not a number", Plik(zmieniony([](TProjektU& p) { p.kolumny[2][0] = "abc"; })), BrakUProjektu::NieObliczony},
        {"no inner temperature", Plik(zmieniony([](TProjektU& p) { p.teksty[Edit6] = ""; })), BrakUProjektu::NieObliczony},
        {"λ -0,035", Plik(zmieniony([](TProjektU& p) { p.kolumny[2][0] = "-0,035"; })), BrakUProjektu::PlikUszkodzony},
        {"d 1E39", Plik(zmieniony([](TProjektU& p) { p.kolumny[3][0] = "1E39"; })), BrakUProjektu::PlikUszkodzony},
        {"Rsi -0,5", Plik(zmieniony([](TProjektU& p) { p.teksty[Edit8] = "-0,5"; })), BrakUProjektu::PlikUszkodzony},
        {"shorter than the oldest layout", Plik(Przegroda(), 2215), BrakUProjektu::PlikUszkodzony},
        {"of no layout and short", Plik(Przegroda(), 2217), BrakUProjektu::PlikUszkodzony},
        {"empty", Plik(Przegroda(), 0), BrakUProjektu::PlikUszkodzony},
        {"missing", folder / "brak.oku", BrakUProjektu::PlikUszkodzony},
        {"a folder", folder, BrakUProjektu::PlikUszkodzony},
    };
    for (const auto& p : przypadki) EXPECT_EQ(UProjektu(p.plik), Wynik(p.brak)) << p.opis;
}

TEST(OtwarcieProjektuUTest, TheUValueCalculatorsOpenDialog)
{
    EXPECT_EQ(OtwarcieProjektuU.title, "ORVIK - otwórz projekt z pliku");
    EXPECT_EQ(OtwarcieProjektuU.filter, "ORVIK U (*.oku)|*.oku");
    EXPECT_EQ(OtwarcieProjektuU.defaultExt, "oku");
}

} // namespace
} // namespace orvik
