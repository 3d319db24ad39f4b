#include "auxiliary/dane/WymianaPowietrza.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

#include "PomocTestow.h"

using namespace orvik;
using Strings = std::vector<std::string>;

namespace {

void Wypelnij(TTabela& tabela, int wiersz, const Strings& komorki)
{
    for (std::size_t k = 0; k < komorki.size(); ++k) tabela.SetCells(int(k), wiersz, komorki[k]);
}

class WymianaPowietrzaTest : public ::testing::Test {
protected:
    void Pomieszczenie(const Strings& wiersz) { Wypelnij(pomieszczenia, liczba++, wiersz); }
    // a, h, c, a0, ΔP of the next window, its number within the room given.
    void Okno(const std::string& nr, const Strings& wymiary)
    {
        Strings wiersz = {"", "", nr};
        wiersz.insert(wiersz.end(), wymiary.begin(), wymiary.end());
        Wypelnij(dane, okien++, wiersz);
    }
    TPodsumowanieWymiany Oblicz()
    {
        ObliczWymiane(pomieszczenia, liczba, dane, wyniki);
        return PodsumujWyniki(pomieszczenia, liczba, wyniki, podsumowanie);
    }

    TTabela pomieszczenia{5, 6}, dane{8, 17}, wyniki{10, 17}, podsumowanie{7, 15};
    int liczba = 0, okien = 0;
};

TEST_F(WymianaPowietrzaTest, TwoRoomsReadEveryValueBackFromItsText)
{
    Pomieszczenie({"1", "Pokój", "20", "2,5", "1"});
    Pomieszczenie({"2", "Kuchnia", "15", "2,6", "2"});
    Okno("1", {"1,2", "1,5", "0", "2", "1"});
    Okno("1", {"0,9", "1,2", "0,5", "2", "1"});
    Okno("2", {"1,5", "1,5", "0", "1", "2"});
    const TPodsumowanieWymiany wynik = Oblicz();

    EXPECT_EQ(Wiersz(wyniki, 0), (Strings{"1", "Pokój", "20", "50,0", "1", "5,4", "10,8", "0,2", "1,8", ""}));
    EXPECT_EQ(Wiersz(wyniki, 1), (Strings{"", "", "", "", "RAZEM", "5,4", "10,8", "0,2", "1,8", "0,1"}));
    EXPECT_EQ(Wiersz(wyniki, 2), (Strings{"2", "Kuchnia", "15", "39,0", "1", "4,7", "9,4", "0,2", "1,1", ""}));
    EXPECT_EQ(Wiersz(wyniki, 3), (Strings{"", "", "", "", "2", "6,0", "9,5", "0,2", "2,3", ""}));
    EXPECT_EQ(Wiersz(wyniki, 4), (Strings{"", "", "", "", "RAZEM", "10,7", "18,9", "0,4", "3,4", "0,2"}));
    EXPECT_EQ(Wiersz(wyniki, 5), Strings(10, ""));

    EXPECT_EQ(Wiersz(podsumowanie, 0), (Strings{"1", "Pokój", "20", "50,0", "10,8", "0,2", "0,1"}));
    EXPECT_EQ(Wiersz(podsumowanie, 1), (Strings{"2", "Kuchnia", "15", "39,0", "18,9", "0,4", "0,2"}));
    EXPECT_EQ(Wiersz(podsumowanie, 2), (Strings{"", "ŁĄCZNIE", "35,0", "89,0", "", "", ""}));
    EXPECT_EQ(wynik.wymianaLaczna, Single(10.8f + 18.9f));
    EXPECT_EQ(wynik.zdanie,
              "Łączna wymiana powietrza w budynku wynosi 29,7 m^3, co przekłada się na krotność wymian na poziomie 0,3.");
}

TEST_F(WymianaPowietrzaTest, TheAirStreamUsesTheJointLengthAsShown)
{
    Pomieszczenie({"1", "A", "10", "2,5", "2"});
    Okno("1", {"0,33", "0,33", "0", "4", "1"});
    Okno("2", {"1", "1", "0", "2", "0"});
    Oblicz();
    EXPECT_EQ(wyniki.Cells(5, 0), "1,3");
    EXPECT_EQ(wyniki.Cells(6, 0), "5,2"); // from 1,3, not 1,32
    EXPECT_EQ(wyniki.Cells(6, 1), "0,0"); // no pressure difference, no air
    EXPECT_EQ(wyniki.Cells(6, 2), "5,2");
}

TEST_F(WymianaPowietrzaTest, ARoomWithoutWindowsCountsInAreaAndVolumeOnly)
{
    Pomieszczenie({"1", "Pokój", "20", "2,5", "1"});
    Pomieszczenie({"2", "Spiżarnia", "4", "2,5", "0"});
    Pomieszczenie({"3", "Schowek", "2", "2", "-1"});
    Okno("1", {"1,2", "1,5", "0", "2", "1"});
    const TPodsumowanieWymiany wynik = Oblicz();
    EXPECT_EQ(Wiersz(wyniki, 2), Strings(10, ""));
    EXPECT_EQ(Wiersz(podsumowanie, 1), (Strings{"2", "Spiżarnia", "4", "10,0", "", "", ""}));
    EXPECT_EQ(Wiersz(podsumowanie, 2), (Strings{"3", "Schowek", "2", "4,0", "", "", ""}));
    EXPECT_EQ(Wiersz(podsumowanie, 3), (Strings{"", "ŁĄCZNIE", "26,0", "64,0", "", "", ""}));
    EXPECT_EQ(wynik.wymianaLaczna, 10.8f);
}

// A count cell holds up to 8 digits, a count read as a whole number up to 2^31 - 1: the rooms'
// sum is their true sum, however many rooms of them there are.
TEST_F(WymianaPowietrzaTest, WindowCountsSumWithoutOverflow)
{
    const struct {
        int pomieszczen;
        std::string okien;
        std::int64_t suma;
    } przypadki[] = {
        {22, "99999999", 2'199'999'978},
        {199, "2147483647", 199 * std::int64_t{2147483647}},
        {199, "-2147483648", 0},
        {3, "x", 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.okien);
        TTabela tabela(5, p.pomieszczen);
        for (int r = 0; r < p.pomieszczen; ++r) tabela.SetCells(4, r, p.okien);
        EXPECT_EQ(LiczbaOkien(tabela, p.pomieszczen), p.suma);
        EXPECT_EQ(LiczbaOkien(tabela, 1), p.suma / p.pomieszczen);
    }
}

TEST_F(WymianaPowietrzaTest, MismatchesEndTheCalculation)
{
    Pomieszczenie({"1", "A", "20", "2,5", "1"});
    Okno("1", {"1,2", "1,5", "0", "2", "-1"});
    EXPECT_THROW(Oblicz(), EInvalidOp);
    EXPECT_EQ(wyniki.Cells(5, 0), "5,4"); // what was filled stays

    dane.SetCells(7, 0, "1");
    pomieszczenia.SetCells(3, 0, "0");
    EXPECT_THROW(Oblicz(), EZeroDivide);

    // A room added after the data table was prepared has no rows of its own.
    pomieszczenia.SetCells(3, 0, "2,5");
    Pomieszczenie({"2", "B", "10", "2,5", "1"});
    EXPECT_THROW(Oblicz(), EConvertError);
}

} // namespace
