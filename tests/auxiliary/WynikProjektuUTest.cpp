#include "auxiliary/dane/WynikProjektuU.h"

#include "auxiliary/dane/NazwyVelu2.h"
#include "auxiliary/dane/ProjektU.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace orvik {
namespace {

using Wynik = std::variant<std::string, BrakUProjektu>;
using Bajty = std::vector<std::uint8_t>;

class WynikProjektuUTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("wynik_u_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A project of one layer storing that result, as the calculator saves it, made `rozmiar`
    // bytes long and then changed by `zmien`.
    std::filesystem::path Plik(const std::string& wynik, std::size_t rozmiar = TProjektU::Rozmiar,
                               const std::function<void(Bajty&)>& zmien = {})
    {
        TProjektU p;
        p.liczbaWarstw = 1;
        p.kolumny[2][0] = "0,04";
        p.kolumny[3][0] = "0,1";
        p.teksty[velu2::Label30] = wynik;
        Bajty bajty = ZakodujProjektU(p).bytes();
        bajty.resize(rozmiar);
        if (zmien) zmien(bajty);
        const auto sciezka = folder / ("projekt" + std::to_string(licznik++) + ".oku");
        std::ofstream(sciezka, std::ios::binary)
            .write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
        return sciezka;
    }

    std::filesystem::path folder;
    int licznik = 0;
};

// The mean-U calculator takes a U only from a file the U-value calculator opens, through the same
// reader: the stored result as the calculator keeps it (a point some systems store read as the
// comma), no result where the project stores none, the reset's figure included.
TEST_F(WynikProjektuUTest, TheUValueCalculatorsReaderDecidesAndTheStoredResultIsTaken)
{
    const struct {
        const char* opis;
        std::filesystem::path plik;
        Wynik u;
    } przypadki[] = {
        {"the newest layout", Plik("0,254"), Wynik("0,254")},
        {"2216 bytes", Plik("0,597", 2216), Wynik("0,597")},
        {"63696 bytes", Plik("1,292", 63696), Wynik("1,292")},
        {"65376 bytes", Plik("50", 65376), Wynik("50")},
        {"65524 bytes", Plik("0,1", 65524), Wynik("0,1")},
        {"longer than the newest", Plik("0,375", 2 * TProjektU::Rozmiar), Wynik("0,375")},
        {"a point", Plik("0.254", 63696), Wynik("0,254")},
        {"the reset's figure", Plik("0,000"), Wynik(BrakUProjektu::BezWyniku)},
        {"zero written otherwise", Plik("0", 2216), Wynik(BrakUProjektu::BezWyniku)},
        {"empty, never computed", Plik(""), Wynik(BrakUProjektu::BezWyniku)},
        {"negative", Plik("-0,001", 65376), Wynik(BrakUProjektu::PozaZakresem)},
        {"beyond the range of U", Plik("50,001"), Wynik(BrakUProjektu::PozaZakresem)},
        {"beyond 32 bits", Plik("1E39", 2216), Wynik(BrakUProjektu::PozaZakresem)},
        {"2217 bytes", Plik("0,254", 2217), Wynik(BrakUProjektu::PlikUszkodzony)},
        {"3000 bytes", Plik("0,254", 3000), Wynik(BrakUProjektu::PlikUszkodzony)},
        {"shorter than the oldest layout", Plik("0,254", 2215), Wynik(BrakUProjektu::PlikUszkodzony)},
        {"a layer count of 200", Plik("0,254", 2216, [](Bajty& b) { b[0] = 200; }), Wynik(BrakUProjektu::PlikUszkodzony)},
        {"a partition kind of no list", Plik("0,254", TProjektU::Rozmiar, [](Bajty& b) { b[2032] = 10, b[2033] = b[2034] = b[2035] = 0; }),
         Wynik(BrakUProjektu::PlikUszkodzony)},
        {"letters", Plik("abc"), Wynik(BrakUProjektu::PlikUszkodzony)},
        {"empty file", Plik("", 0), Wynik(BrakUProjektu::PlikUszkodzony)},
        {"missing", folder / "brak.oku", Wynik(BrakUProjektu::PlikUszkodzony)},
        {"a folder", folder, Wynik(BrakUProjektu::PlikUszkodzony)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(UProjektu(p.plik), p.u);
        EXPECT_EQ(CzytajPlikProjektuU(p.plik).has_value(), p.u != Wynik(BrakUProjektu::PlikUszkodzony));
    }
}

} // namespace
} // namespace orvik
