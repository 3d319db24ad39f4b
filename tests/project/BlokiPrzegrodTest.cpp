#include "project/BlokiPrzegrod.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvik;

namespace {

TEST(BlokiPrzegrod, EverySlotHasOnePlace)
{
    std::set<const TPrzegrodaDoOptymalizacji*> sloty(PrzegrodyWKolejnosciPliku().begin(), PrzegrodyWKolejnosciPliku().end());
    EXPECT_EQ(sloty.size(), LiczbaSlotow);
}

TEST(BlokiPrzegrod, FileOrderAndBlockBases)
{
    // file position, slot, result block base, parameter block base
    const struct {
        int pozycja, slot;
        std::size_t wyniki, parametry;
    } przypadki[] = {
        {1, 1, 11632, 68570},   {8, 8, 19612, 70306},   {9, 41, 20752, 70554},  {11, 47, 23032, 71050},
        {13, 51, 25312, 71546}, {14, 9, 26452, 71794},  {15, 42, 27552, 72285}, {18, 46, 30972, 73029},
        {20, 50, 33252, 73525}, {21, 10, 34392, 73773}, {27, 16, 40992, 76719}, {28, 17, 42092, 77210},
        {37, 26, 51992, 81629}, {51, 40, 67392, 88503},
    };
    for (const auto& p : przypadki) {
        const auto& s = *PrzegrodyWKolejnosciPliku().at(static_cast<std::size_t>(p.pozycja - 1));
        EXPECT_EQ(s.numer, p.slot) << "position " << p.pozycja;
        EXPECT_EQ(Bloki(s).wyniki, p.wyniki) << "position " << p.pozycja;
        EXPECT_EQ(Bloki(s).parametry, p.parametry) << "position " << p.pozycja;
    }
    const auto& ostatni = *PrzegrodyWKolejnosciPliku().back();
    EXPECT_EQ(Bloki(ostatni).wyniki + Bloki(ostatni).rozmiarWynikow, 68492u);
    EXPECT_EQ(Bloki(ostatni).parametry + Bloki(ostatni).rozmiarParametrow, 88994u);
}

} // namespace
