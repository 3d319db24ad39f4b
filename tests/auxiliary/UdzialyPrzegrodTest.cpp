#include "auxiliary/dane/UdzialyPrzegrod.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using Powierzchnie = std::array<std::string, LiczbaPrzegrodSzacowanych>;

TEST(UdzialyPrzegrodTest, AreasOfKnownBuildings)
{
    struct Przypadek {
        std::string podstawa;
        int typ;
        Wskaznik wskaznik;
        Powierzchnie oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"1000", 0, Wskaznik::Powierzchniowy, {"144,4", "589,3", "3,5", "217,0", "178,6", "175,3"}},
        {"1000", 0, Wskaznik::Kubaturowy, {"58,4", "237,0", "1,4", "87,5", "72,0", "70,7"}},
        {"150", 16, Wskaznik::Powierzchniowy, {"0,0", "145,3", "14,2", "15,4", "146,2", "117,6"}},
        // The door share by volume of type 18 equals its window share, as the table has it.
        {"500", 18, Wskaznik::Kubaturowy, {"0,0", "192,6", "26,4", "26,4", "67,2", "64,7"}},
        {" 1000 ", 20, Wskaznik::Powierzchniowy, {"0,0", "612,3", "14,2", "282,6", "556,5", "299,5"}},
        {"-100", 0, Wskaznik::Powierzchniowy, {"-14,4", "-58,9", "-0,4", "-21,7", "-17,9", "-17,5"}},
        // No building type chosen: every area 0.
        {"1000", -1, Wskaznik::Powierzchniowy, {"0,0", "0,0", "0,0", "0,0", "0,0", "0,0"}},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(ObliczPowierzchnie(p.podstawa, p.typ, p.wskaznik), p.oczekiwane) << p.podstawa << " type " << p.typ;
}

TEST(UdzialyPrzegrodTest, ABaseFigureThatIsNoNumberGivesZeroInAllSix)
{
    const Powierzchnie zera = {"0", "0", "0", "0", "0", "0"};
    for (const char* podstawa : {"", "abc", "1000.5", "1 000", "1e308"})
        EXPECT_EQ(ObliczPowierzchnie(podstawa, 0, Wskaznik::Powierzchniowy), zera) << podstawa;
}

TEST(UdzialyPrzegrodTest, TypesWithoutGableWalls)
{
    for (int typ = 0; typ < LiczbaTypowBudynkow; ++typ) {
        const bool bezSzczytow = typ == 7 || typ == 10 || typ >= 13;
        for (Wskaznik w : {Wskaznik::Powierzchniowy, Wskaznik::Kubaturowy})
            EXPECT_EQ(UdzialPrzegrody(typ, 0, w) == 0, bezSzczytow) << typ;
    }
}

TEST(UdzialyPrzegrodTest, EachPictureListsItsTypesInOrder)
{
    const std::vector<std::vector<int>> typy = {{0, 1, 2, 3, 4, 5, 6}, {7}, {8, 9}, {10, 20}, {11}, {19}, {12, 13}, {14, 15},
                                                {16, 17, 18}};
    std::vector<int> widziane;
    for (int obrazek = 1; obrazek <= LiczbaObrazkowBudynkow; ++obrazek) {
        const auto& oczekiwane = typy[static_cast<std::size_t>(obrazek - 1)];
        ASSERT_EQ(ObrazkiBudynkow()[static_cast<std::size_t>(obrazek - 1)].typy.size(), oczekiwane.size()) << obrazek;
        for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
            EXPECT_EQ(TypBudynku(obrazek, static_cast<int>(i)), oczekiwane[i]) << obrazek << " item " << i;
            widziane.push_back(oczekiwane[i]);
        }
        EXPECT_EQ(TypBudynku(obrazek, -1), -1);
        EXPECT_EQ(TypBudynku(obrazek, static_cast<int>(oczekiwane.size())), -1);
    }
    std::sort(widziane.begin(), widziane.end());
    for (int typ = 0; typ < LiczbaTypowBudynkow; ++typ) EXPECT_EQ(widziane[static_cast<std::size_t>(typ)], typ);
    EXPECT_EQ(ObrazkiBudynkow()[0].typy[0].nazwa, "mieszkalny, WP, lata 70, powyżej 5 kondygnacji");
    EXPECT_EQ(ObrazkiBudynkow()[8].podpowiedz, "Budynki jednorodzinne");
    EXPECT_EQ(TypBudynku(0, 0), -1);
}

} // namespace
} // namespace orvik
