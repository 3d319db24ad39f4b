// The load order: every stored field reaches its control exactly once (the optimisation input
// window's page bytes excepted, which no reader uses), and the writes whose order decides what
// remains come in that order.
#include "project/KolejnoscOdczytu.h"

#include "WzorzecRekordu.h"
#include "project/BlokiPrzegrod.h"

#include <gtest/gtest.h>

#include <map>

using namespace orvik;

namespace {

// Offset of each field in the order the load writes it; actions by their field.
std::vector<std::size_t> OffsetyWKolejnosci()
{
    std::vector<std::size_t> offsety;
    for (const KrokOdczytu& k : KolejnoscOdczytu()) {
        if (k.jestAkcja) {
            if (k.akcja != AkcjaOdczytu::PodpisyOkien && k.akcja != AkcjaOdczytu::PodpisyPrzegrod &&
                k.akcja != AkcjaOdczytu::PodpisyScian && k.akcja != AkcjaOdczytu::EtykietyKryterium &&
                k.akcja != AkcjaOdczytu::ZakladkaE && k.akcja != AkcjaOdczytu::ZakladkaQ &&
                k.akcja != AkcjaOdczytu::ZakladkaOceny)
                offsety.push_back(PolaProjektu()[k.pole].offset);
            continue;
        }
        for (std::size_t i = k.pierwsze; i < k.koniec; ++i) offsety.push_back(PolaProjektu()[i].offset);
    }
    return offsety;
}

TEST(KolejnoscOdczytu, EveryFieldButTheInputWindowsPageBytesIsWrittenOnce)
{
    std::map<std::size_t, int> zapisy;
    for (std::size_t offset : OffsetyWKolejnosci()) ++zapisy[offset];
    for (const wzorzec::Pole& p : wzorzec::Pola()) {
        const bool stronaForm5 = p.offset >= 91366 && p.offset <= 91421;
        EXPECT_EQ(zapisy[p.offset], stronaForm5 ? 0 : 1) << p.offset << " " << p.kontrolka;
    }
    EXPECT_EQ(zapisy.size(), wzorzec::Pola().size());
}

std::size_t Miejsce(std::size_t offset)
{
    const auto offsety = OffsetyWKolejnosci();
    return static_cast<std::size_t>(std::find(offsety.begin(), offsety.end(), offset) - offsety.begin());
}

std::size_t MiejsceAkcji(AkcjaOdczytu akcja)
{
    const auto& kroki = KolejnoscOdczytu();
    for (std::size_t i = 0; i < kroki.size(); ++i)
        if (kroki[i].jestAkcja && kroki[i].akcja == akcja) return i;
    return kroki.size();
}

TEST(KolejnoscOdczytu, DerivedFieldsComeAfterWhatTheyFollowFrom)
{
    // Field offsets, the earlier first: investor address after the building address; the
    // station grid before the station name; totals after their inputs; the unit heat price
    // before the cost items; Label2 before the ventilation inputs, Edit117 and Label4 after.
    const std::pair<std::size_t, std::size_t> przed[] = {
        {920, 1021},    // Edit6 before Edit7
        {10448, 9226},  // StringGrid1 (11, 1) before ComboBox2
        {8920, 8971},   // Edit87 before Form1's Edit117
        {10608, 10629}, // Edit101 before Edit114
        {10650, 10671}, // Edit111 before Edit102
        {10671, 10818}, // Edit102 before Edit113
        {89620, 89008}, // Label2 before Edit73
        {89467, 89518}, // Edit87 before Edit117
        {89518, 89569}, // Edit117 before Label4
        {91327, 91342}, // page bytes: the first run before the rows 9-32 ...
        {91365, 91328}, // ... before the rest
        {91422, 11},    // window descriptions first of all
    };
    for (const auto& [a, b] : przed) EXPECT_LT(Miejsce(a), Miejsce(b)) << a << " before " << b;
}

TEST(KolejnoscOdczytu, PagesFollowTheirPageOrderAndOpaquePagesGetTheirLabels)
{
    const auto strony = StronyWKolejnosciOdczytu();
    ASSERT_EQ(strony.size(), 51u);
    // Walls 1-8, windows 1-8, roof 1, basement ceiling 1, floor, basement wall 1, passage, roofs
    // 2-4, basement ceiling 2, basement walls 2-3, windows 9-32 (result blocks at their bases).
    const std::size_t bazy[] = {11632, 12772, 13912, 15052, 16192, 17332, 18472, 19612, 26452};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(Bloki(*strony[i]).wyniki, bazy[i]) << i;
    for (std::size_t i = 8; i < 16; ++i) EXPECT_TRUE(strony[i]->jestOknem());
    EXPECT_EQ(Bloki(*strony[16]).wyniki, 20752u);
    EXPECT_EQ(strony[27]->numerWRodzaju, 9);
    EXPECT_TRUE(strony[27]->jestOknem());

    int etykiety = 0;
    for (const KrokOdczytu& k : KolejnoscOdczytu())
        if (k.jestAkcja && k.akcja == AkcjaOdczytu::EtykietyKryterium) ++etykiety;
    EXPECT_EQ(etykiety, 19);
    // The criterion is set before the pages whose labels follow it; the tabs before their values.
    EXPECT_LT(MiejsceAkcji(AkcjaOdczytu::Kryterium), MiejsceAkcji(AkcjaOdczytu::EtykietyKryterium));
    EXPECT_LT(Miejsce(9328 + 31), Miejsce(7645)); // orientations (and their captions) before step 8's fields
}

} // namespace
