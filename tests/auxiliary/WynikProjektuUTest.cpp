#include "auxiliary/dane/WynikProjektuU.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace orvik {
namespace {

class WynikProjektuUTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("wynik_u_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A file of the given size whose bytes are all 0xAA but for the result at its place.
    std::filesystem::path Plik(std::size_t rozmiar, std::uint8_t dlugosc, const std::string& tekst) const
    {
        std::string bajty(rozmiar, '\xAA');
        if (rozmiar > PolozenieWynikuU + PojemnoscWynikuU) {
            bajty[PolozenieWynikuU] = static_cast<char>(dlugosc);
            bajty.replace(PolozenieWynikuU + 1, tekst.size(), tekst);
        }
        const auto sciezka = folder / ("projekt" + std::to_string(rozmiar) + ".oku");
        std::ofstream(sciezka, std::ios::binary) << bajty;
        return sciezka;
    }

    std::filesystem::path folder;
};

TEST_F(WynikProjektuUTest, EveryStoredSizeGivesItsResultTextExactly)
{
    for (std::size_t rozmiar : {2216u, 63696u, 65376u, 65524u, 65628u}) {
        const std::string tekst = "0," + std::to_string(rozmiar % 1000);
        EXPECT_EQ(WczytajWynikProjektuU(Plik(rozmiar, static_cast<std::uint8_t>(tekst.size()), tekst)), tekst) << rozmiar;
    }
}

// The result lies in the first record of the oldest layout's size, whatever follows it.
TEST_F(WynikProjektuUTest, ALongerFileGivesTheResultOfItsStart)
{
    for (std::size_t rozmiar : {2217u, 2 * 2216u, 65629u, 2 * 65628u, 1u << 20})
        EXPECT_EQ(WczytajWynikProjektuU(Plik(rozmiar, 5, "0,254")), "0,254") << rozmiar;
}

TEST_F(WynikProjektuUTest, TheLengthByteIsClampedAndTheTextReadAsCp1250)
{
    EXPECT_EQ(WczytajWynikProjektuU(Plik(2216, 200, "0123456789")), "0123456789");
    EXPECT_EQ(WczytajWynikProjektuU(Plik(2216, 0, "")), "");
    EXPECT_EQ(WczytajWynikProjektuU(Plik(65628, 4, "b\xB3\xB9" "d")), "błąd");
}

TEST_F(WynikProjektuUTest, AFileShortMissingOrNoRegularFileGivesNothing)
{
    EXPECT_EQ(WczytajWynikProjektuU(Plik(2215, 0, "")), std::nullopt);
    EXPECT_EQ(WczytajWynikProjektuU(Plik(0, 0, "")), std::nullopt);
    EXPECT_EQ(WczytajWynikProjektuU(folder / "brak.oku"), std::nullopt);
    EXPECT_EQ(WczytajWynikProjektuU(folder), std::nullopt);
}

TEST(OtwarcieProjektuUTest, TheUValueCalculatorsOpenDialog)
{
    EXPECT_EQ(OtwarcieProjektuU.title, "ORVIK - otwórz projekt z pliku");
    EXPECT_EQ(OtwarcieProjektuU.filter, "ORVIK U (*.oku)|*.oku");
    EXPECT_EQ(OtwarcieProjektuU.defaultExt, "oku");
}

} // namespace
} // namespace orvik
