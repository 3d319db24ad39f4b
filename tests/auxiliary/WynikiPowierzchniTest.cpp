#include "auxiliary/dane/WynikiPowierzchni.h"

#include "PomocTestow.h"

using namespace orvik;
using Strings = std::vector<std::string>;

namespace {

class WynikiPowierzchniTest : public KomunikatyTest {
protected:
    // Adds an opening together with its type, as the window does.
    void Otwor(int sciana, const std::string& typ, const std::string& h, const std::string& b, const std::string& n,
               bool drzwi, const std::string& u = "", const std::string& tr = "")
    {
        ASSERT_TRUE(SprawdzTypOtworu(model, typ, h, b));
        ASSERT_TRUE(model.DodajOtwor(sciana, typ, h, b, n, drzwi, u, tr));
    }

    TKontroler model;
};

TEST_F(WynikiPowierzchniTest, AWallWithAWindowAndADoor)
{
    model.DodajSciane("A", "2,7", "10", "S");
    Otwor(0, "O1", "1,5", "1,2", "3", false, "1,3", "0,64");
    Otwor(0, "D1", "2,0", "0,9", "1", true, "2,6", "0,001");
    const TWynikiPowierzchni w = ObliczWyniki(model);

    EXPECT_EQ(Wiersz(w.sciany, 0), (Strings{"1", "A", "27,00", "7,20", "19,80"}));
    EXPECT_EQ(Wiersz(w.okna, 0), (Strings{"1", "O1", "1,80", "4,20", "1,20", "3", "5,40", "12,60", "3,60"}));
    EXPECT_EQ(Wiersz(w.drzwi, 0), (Strings{"1", "D1", "1,80", "4,90", "1", "1,80", "4,90"}));
    EXPECT_EQ(Wiersz(w.oknaWgOrientacji, 0), (Strings{"1", "S", "5,40", "1,30", "0,64"}));
    EXPECT_EQ(Wiersz(w.drzwiWgOrientacji, 0), (Strings{"1", "S", "1,80", "2,60", "0,00"}));
    for (const TTabela* t : {&w.sciany, &w.okna, &w.drzwi, &w.oknaWgOrientacji, &w.drzwiWgOrientacji}) {
        EXPECT_EQ(PoliczWypelnioneWiersze(*t, 0), 1);
        EXPECT_EQ(t->RowCount(), 50);
    }

    EXPECT_EQ((Strings{w.scianyPoleCalkowite, w.scianyPoleOtworow, w.scianyPoleNetto}), (Strings{"27,00", "7,20", "19,80"}));
    EXPECT_EQ((Strings{w.oknaIlosc, w.oknaPole, w.oknaObwodOsciezy, w.oknaDlugoscParapetow}),
              (Strings{"3", "5,40", "12,60", "3,60"}));
    EXPECT_EQ((Strings{w.drzwiIlosc, w.drzwiPole, w.drzwiObwodOsciezy}), (Strings{"1", "1,80", "4,90"}));
    EXPECT_EQ(w.oknaWgOrientacjiPole, "5,40");
    EXPECT_EQ(w.drzwiWgOrientacjiPole, "1,80");
    EXPECT_TRUE(pokazane().empty());
}

TEST_F(WynikiPowierzchniTest, RowsGroupByTheirKey)
{
    model.DodajSciane("A", "3", "10", "S");
    model.DodajSciane("A", "3", "5", "N");
    model.DodajSciane("B", "3", "4", "S");
    Otwor(0, "O1", "1,5", "1,2", "1", false, "1,3", "0,6");
    Otwor(1, "O1", "1,5", "1,2", "2", false, "1,3", "0,6");
    Otwor(0, "O2", "1", "1", "1", false, "1,3", "0,6");  // another type, same orientation, U and TR
    Otwor(2, "O1", "1,5", "1,2", "1", false, "1,1", "0,6"); // same type, another U
    const TWynikiPowierzchni w = ObliczWyniki(model);

    EXPECT_EQ(Wiersz(w.sciany, 0), (Strings{"1", "A", "45,00", "6,40", "38,60"}));
    EXPECT_EQ(Wiersz(w.sciany, 1), (Strings{"2", "B", "12,00", "1,80", "10,20"}));
    EXPECT_EQ(Wiersz(w.okna, 0), (Strings{"1", "O1", "1,80", "4,20", "1,20", "4", "7,20", "16,80", "4,80"}));
    EXPECT_EQ(Wiersz(w.okna, 1), (Strings{"2", "O2", "1,00", "3,00", "1,00", "1", "1,00", "3,00", "1,00"}));
    EXPECT_EQ(Wiersz(w.oknaWgOrientacji, 0), (Strings{"1", "S", "2,80", "1,30", "0,60"}));
    EXPECT_EQ(Wiersz(w.oknaWgOrientacji, 1), (Strings{"2", "N", "3,60", "1,30", "0,60"}));
    EXPECT_EQ(Wiersz(w.oknaWgOrientacji, 2), (Strings{"3", "S", "1,80", "1,10", "0,60"}));
    EXPECT_EQ(w.oknaIlosc, "5");
    EXPECT_EQ(w.oknaWgOrientacjiPole, "8,20");
    EXPECT_EQ(w.drzwiIlosc, "0");
}

TEST_F(WynikiPowierzchniTest, SumsGoThroughTheTextsShown)
{
    // 0,006 m² shows as "0,01"; each further window adds to the text, not to the exact sum.
    model.DodajSciane("A", "3", "10", "S");
    for (int i = 0; i < 3; ++i) Otwor(0, "O1", "1", "0,006", "1", false);
    const TWynikiPowierzchni w = ObliczWyniki(model);
    EXPECT_EQ(w.okna.Cells(6, 0), "0,03");
    EXPECT_EQ(w.oknaWgOrientacji.Cells(2, 0), "0,03");
}

TEST_F(WynikiPowierzchniTest, EmptyKeysHaveNumberedRowsOfTheirOwn)
{
    model.DodajSciane("", "3", "10", "");
    model.DodajSciane("A", "3", "10", "S");
    model.DodajSciane("", "1", "1", "");
    Otwor(0, "", "1", "1", "2", false, "1,3", "0,6");
    Otwor(1, "O1", "1", "2", "1", false, "1,3", "0,6");
    const TWynikiPowierzchni w = ObliczWyniki(model);

    EXPECT_EQ(Wiersz(w.sciany, 0), (Strings{"1", "", "31,00", "2,00", "29,00"}));
    EXPECT_EQ(Wiersz(w.sciany, 1), (Strings{"2", "A", "30,00", "2,00", "28,00"}));
    EXPECT_EQ(Wiersz(w.okna, 0), (Strings{"1", "", "1,00", "3,00", "1,00", "2", "2,00", "6,00", "2,00"}));
    EXPECT_EQ(Wiersz(w.oknaWgOrientacji, 0), (Strings{"1", "", "2,00", "1,30", "0,60"}));
    EXPECT_EQ(Wiersz(w.oknaWgOrientacji, 1), (Strings{"2", "S", "2,00", "1,30", "0,60"}));
    EXPECT_EQ(w.scianyPoleCalkowite, "61,00");
    EXPECT_EQ(w.oknaWgOrientacjiPole, "4,00");
}

TEST_F(WynikiPowierzchniTest, TablesGrowPastFiftyRows)
{
    for (int i = 0; i < 60; ++i) {
        model.DodajSciane("S" + std::to_string(i), "3", "10", "S");
        // Sixty different U, each a window's.
        Otwor(i, "O" + std::to_string(i), "1", "1", "1", false, (i < 10 ? "1,0" : "1,") + std::to_string(i));
    }
    const TWynikiPowierzchni w = ObliczWyniki(model);
    for (const TTabela* t : {&w.sciany, &w.okna, &w.oknaWgOrientacji}) {
        EXPECT_EQ(t->RowCount(), 60);
        EXPECT_EQ(PoliczWypelnioneWiersze(*t, 0), 60);
        EXPECT_EQ(t->Cells(0, 59), "60");
    }
    EXPECT_EQ(w.scianyPoleCalkowite, "1800,00");
    EXPECT_EQ(w.oknaWgOrientacjiPole, "60,00");
}

TEST_F(WynikiPowierzchniTest, OnlyANegativeNetTotalIsReported)
{
    model.DodajSciane("A", "1", "1", "S");
    model.DodajSciane("B", "3", "10", "S");
    Otwor(0, "O1", "2", "1", "1", false);
    EXPECT_EQ(ObliczWyniki(model).sciany.Cells(4, 0), "-1,00");
    EXPECT_TRUE(pokazane().empty());

    Otwor(1, "O1", "2", "1", "15", false);
    EXPECT_EQ(ObliczWyniki(model).scianyPoleNetto, "-1,00");
    EXPECT_EQ(pokazane(), Strings{"ORVIK - Błąd | Powierzchnia okien i drzwi jest większa od powierzchni ścian!"});
}

TEST_F(WynikiPowierzchniTest, NoWallsGiveZeroTotals)
{
    const TWynikiPowierzchni w = ObliczWyniki(model);
    EXPECT_EQ((Strings{w.scianyPoleCalkowite, w.scianyPoleOtworow, w.scianyPoleNetto, w.oknaIlosc, w.oknaPole,
                       w.oknaObwodOsciezy, w.oknaDlugoscParapetow, w.drzwiIlosc, w.drzwiPole, w.drzwiObwodOsciezy,
                       w.oknaWgOrientacjiPole, w.drzwiWgOrientacjiPole}),
              (Strings{"0,00", "0,00", "0,00", "0", "0,00", "0,00", "0,00", "0", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(PoliczWypelnioneWiersze(w.sciany, 0), 0);
    EXPECT_TRUE(pokazane().empty());
}

TEST_F(WynikiPowierzchniTest, TheTypeListShowsEveryTypeInOrder)
{
    SprawdzTypOtworu(model, "O1", "1,5", "1,2");
    SprawdzTypOtworu(model, "", "1", "0,6");
    const TTabela typy = TabelaTypowOtworow(model);
    EXPECT_EQ(typy.RowCount(), 100);
    EXPECT_EQ(Wiersz(typy, 0), (Strings{"O1", "1,50", "1,20"}));
    EXPECT_EQ(Wiersz(typy, 1), (Strings{"", "1,00", "0,60"}));
    EXPECT_EQ(Wiersz(typy, 2), (Strings{"", "", ""}));
}

TEST(TTabela, CountsAndSumsAColumnDownToItsFirstEmptyCell)
{
    TTabela t(2, 4);
    t.SetCells(1, 0, "1,5");
    t.SetCells(1, 1, "2");
    t.SetCells(1, 3, "100");
    EXPECT_EQ(PoliczWypelnioneWiersze(t, 1), 2);
    EXPECT_DOUBLE_EQ(SumaKolumny(t, 1), 3.5);
    EXPECT_EQ(PoliczWypelnioneWiersze(t, 0), 0);
    EXPECT_EQ(t.Cells(5, 0), "");
    EXPECT_EQ(t.Cells(0, 9), "");
    t.SetCells(0, 6, "x");
    EXPECT_EQ(t.RowCount(), 7);
    EXPECT_THROW(t.SetCells(2, 0, "x"), std::out_of_range);
    t.Wyczysc();
    EXPECT_EQ(t.Cells(1, 0), "");
    EXPECT_EQ(t.RowCount(), 7);
}

} // namespace
