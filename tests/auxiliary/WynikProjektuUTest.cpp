#include "auxiliary/dane/WynikProjektuU.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace orvik {
namespace {

using Wynik = std::variant<std::string, BrakUProjektu>;

class WynikProjektuUTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("wynik_u_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A file of the given size whose bytes are all 0xAA but for the result at its place.
    std::filesystem::path Plik(std::size_t rozmiar, std::uint8_t dlugosc, const std::string& tekst)
    {
        std::string bajty(rozmiar, '\xAA');
        if (rozmiar > PolozenieWynikuU + PojemnoscWynikuU) {
            bajty[PolozenieWynikuU] = static_cast<char>(dlugosc);
            bajty.replace(PolozenieWynikuU + 1, tekst.size(), tekst);
        }
        const auto sciezka = folder / ("projekt" + std::to_string(licznik++) + ".oku");
        std::ofstream(sciezka, std::ios::binary) << bajty;
        return sciezka;
    }
    std::filesystem::path Plik(std::size_t rozmiar, const std::string& tekst)
    {
        return Plik(rozmiar, static_cast<std::uint8_t>(tekst.size()), tekst);
    }

    std::filesystem::path folder;
    int licznik = 0;
};

// The result lies in the first record of the oldest layout's size, whatever follows it: every
// layout gives its text exactly as stored, and so does a longer file of no layout.
TEST_F(WynikProjektuUTest, EveryStoredSizeGivesItsResultTextExactly)
{
    for (std::size_t rozmiar : {2216u, 63696u, 65376u, 65524u, 65628u, 2217u, 65629u, 2 * 65628u}) {
        const std::string tekst = "0," + std::to_string(rozmiar % 1000);
        EXPECT_EQ(UProjektu(Plik(rozmiar, tekst)), Wynik(tekst)) << rozmiar;
    }
    EXPECT_EQ(UProjektu(Plik(2216, "50")), Wynik("50"));
    EXPECT_EQ(UProjektu(Plik(2216, "0,000")), Wynik("0,000"));
}

TEST_F(WynikProjektuUTest, TheLengthByteIsClampedAndTheTextReadAsCp1250)
{
    EXPECT_EQ(UProjektu(Plik(2216, 200, "0,12345678")), Wynik("0,12345678"));
    EXPECT_EQ(UProjektu(Plik(65628, 4, "b\xB3\xB9" "d")), Wynik(BrakUProjektu::NieLiczba));
}

TEST_F(WynikProjektuUTest, ATextThatIsNoUOrAFileThatIsNoProjectSaysWhich)
{
    const struct {
        const char* opis;
        std::filesystem::path plik;
        BrakUProjektu brak;
    } przypadki[] = {
        {"empty, never computed", Plik(65628, ""), BrakUProjektu::NieLiczba},
        {"letters", Plik(2216, "abc"), BrakUProjektu::NieLiczba},
        {"a point", Plik(63696, "0.254"), BrakUProjektu::NieLiczba},
        {"NaN", Plik(65524, "NaN"), BrakUProjektu::NieLiczba},
        {"negative", Plik(65376, "-0,001"), BrakUProjektu::PozaZakresem},
        {"beyond the range of U", Plik(65628, "50,001"), BrakUProjektu::PozaZakresem},
        {"beyond 32 bits", Plik(2216, "1E39"), BrakUProjektu::PozaZakresem},
        {"shorter than the oldest layout", Plik(2215, "0,25"), BrakUProjektu::PlikUszkodzony},
        {"empty file", Plik(0, ""), BrakUProjektu::PlikUszkodzony},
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
