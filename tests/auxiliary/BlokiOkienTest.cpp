#include "auxiliary/dane/BlokiOkien.h"

#include <limits>

#include "PomocTestow.h"

using namespace orvik;
using Strings = std::vector<std::string>;

namespace {

// A data table of two columns: the room number on a block's first row, a mark of each window.
TTabela Dane(const std::vector<Strings>& wiersze, int liczbaWierszy)
{
    TTabela dane(2, liczbaWierszy);
    for (std::size_t w = 0; w < wiersze.size(); ++w)
        for (std::size_t k = 0; k < wiersze[w].size(); ++k) dane.SetCells(int(k), int(w), wiersze[w][k]);
    return dane;
}

Strings Kolumna(const TTabela& dane, int kolumna)
{
    Strings komorki;
    for (int w = 0; w < dane.RowCount(); ++w) komorki.push_back(dane.Cells(kolumna, w));
    return komorki;
}

TEST(BlokiOkienTest, NeighbouringBlocksChangePlacesAndTakeTheirNewNumbers)
{
    TTabela dane = Dane({{"1", "a1"}, {"2", "b1"}, {"", "b2"}, {"3", "c1"}}, 4);
    ZamienBlokiOkien(dane, 0, 1, 2);
    NumerujBlokiOkien(dane, {2, 1, 1});
    EXPECT_EQ(Kolumna(dane, 1), (Strings{"b1", "b2", "a1", "c1"}));
    EXPECT_EQ(Kolumna(dane, 0), (Strings{"1", "", "2", "3"}));
}

TEST(BlokiOkienTest, ARoomWithoutRowsYetMovesAsEmptyRowsAndGetsNoNumber)
{
    // Room 2 was added after the table was prepared: its one row lies past the table's end.
    TTabela dane = Dane({{"1", "a1"}, {"", "a2"}}, 2);
    ZamienBlokiOkien(dane, 0, 2, 1);
    NumerujBlokiOkien(dane, {1, 2});
    EXPECT_EQ(Kolumna(dane, 1), (Strings{"", "a1", "a2"}));
    EXPECT_EQ(Kolumna(dane, 0), (Strings{"", "2", ""}));
}

TEST(BlokiOkienTest, ADeletedBlockLeavesEmptyRowsAtTheEnd)
{
    TTabela dane = Dane({{"1", "a1"}, {"2", "b1"}, {"", "b2"}, {"3", "c1"}}, 5);
    UsunBlokOkien(dane, 1, 2);
    NumerujBlokiOkien(dane, {1, 1});
    EXPECT_EQ(Kolumna(dane, 1), (Strings{"a1", "c1", "", "", ""}));
    EXPECT_EQ(Kolumna(dane, 0), (Strings{"1", "2", "", "", ""}));

    // A room's count as typed, far beyond the table, empties what follows the block's start.
    UsunBlokOkien(dane, 1, std::numeric_limits<int>::max());
    EXPECT_EQ(Kolumna(dane, 1), (Strings{"a1", "", "", "", ""}));
}

} // namespace
