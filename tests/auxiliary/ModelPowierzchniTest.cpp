#include "auxiliary/dane/ModelPowierzchni.h"

#include "PomocTestow.h"

#include <array>

using namespace orvik;
using Strings = std::vector<std::string>;

namespace {

const std::string BladSciany = "ORVIK - Błąd | Błędna wartość w polu wysokość lub szerokość.";
const std::string BladOtworu = "ORVIK - Błąd | Błędna wartość w polu wysokość, szerokość lub ilość.";
const std::string InneWymiary = "ORVIK - Akcja anulowana | Istniejący typ okien/drzwi o podanej nazwie różni się wymiarami.";

class ModelPowierzchniTest : public KomunikatyTest {
protected:
    TKontroler model;
};

TEST_F(ModelPowierzchniTest, WallsTakeTheirDimensionsAs32BitFloatsOrAreRefused)
{
    ASSERT_TRUE(model.DodajSciane("A", "2,7", "10", "S"));
    EXPECT_EQ(model.Sciana(0).wysokosc, 2.7f);
    EXPECT_EQ(model.Sciana(0).PoleCalkowite(), 27.0f);

    // A wall has a height and a width, neither beyond 10 km.
    const std::pair<const char*, const char*> zle[] = {
        {"2.7", "10"}, {"", "10"},  {"2,7", "x"},  {"1E20", "10"}, {"2,7", "-1E39"}, {"100000,01", "1"},
        {"-1", "10"},  {"2,7", "0"}, {"0", "0"}, {"10000,01", "1"}, {"2,7", "1E-46"}};
    for (auto [h, b] : zle) {
        EXPECT_FALSE(model.DodajSciane("B", h, b, ""));
        EXPECT_FALSE(model.ZmienSciane("B", h, b, "", 0));
    }
    EXPECT_EQ(pokazane(), Strings(2 * std::size(zle), BladSciany));
    EXPECT_TRUE(model.DodajSciane("C", "10000", "0,001", ""));
    model.UsunSciane(1);
    EXPECT_EQ(model.LiczbaScian(), 1);
    EXPECT_EQ(model.Sciana(0).typ, "A");
}

TEST_F(ModelPowierzchniTest, ChangingAWallKeepsItsOpenings)
{
    model.DodajSciane("A", "2,7", "10", "S");
    model.DodajOtwor(0, "O1", "1,5", "1,2", "3", false, "1,3", "0,64");
    ASSERT_TRUE(model.ZmienSciane("B", "3", "5", "N", 0));
    EXPECT_EQ(model.Sciana(0).orientacja, "N");
    EXPECT_EQ(model.LiczbaOtworow(0), 1);
}

TEST_F(ModelPowierzchniTest, OpeningsNeedNumbersAndAWholeCount)
{
    model.DodajSciane("A", "2,7", "10", "S");
    for (auto n : {"2,5", "", "x"}) EXPECT_FALSE(model.DodajOtwor(0, "O1", "1,5", "1,2", n, false, "", ""));
    EXPECT_FALSE(model.DodajOtwor(0, "O1", "1.5", "1,2", "1", false, "", ""));
    EXPECT_FALSE(model.DodajOtwor(0, "O1", "1,5", "1E39", "1", false, "", ""));
    EXPECT_FALSE(model.DodajOtwor(1, "O1", "1,5", "1,2", "1", false, "", "")); // no such wall
    EXPECT_EQ(pokazane(), Strings(6, BladOtworu));
    EXPECT_EQ(model.LiczbaOtworow(0), 0);

    // Nor an opening of no height or width, nor an entry of no opening or fewer.
    const std::array<const char*, 3> zle[] = {{"0", "1", "1"}, {"1", "-1", "1"}, {"1", "1", "0"}, {"1", "1", "-2"},
                                              {"1", "1", "1000001"}, {"-1,5", "1,2", "3"}};
    for (const auto& [h, b, n] : zle) EXPECT_FALSE(model.DodajOtwor(0, "", h, b, n, true, "", ""));
    EXPECT_EQ(pokazane(), Strings(std::size(zle), BladOtworu));
    EXPECT_TRUE(model.DodajOtwor(0, "", "0,01", "10000", "1000000", true, "", ""));
    EXPECT_TRUE(pokazane().empty());
}

TEST_F(ModelPowierzchniTest, UAndTRAreKeptWithTwoDecimalsWhenTheyAreNumbers)
{
    model.DodajSciane("A", "2,7", "10", "S");
    const std::pair<const char*, const char*> cases[] = {
        {"0,3", "0,30"}, {"0,234", "0,23"}, {"0,235", "0,24"}, {"", ""}, {"0,001", "0,00"}, {"1", "1,00"},
    };
    for (auto [typed, stored] : cases) {
        ASSERT_TRUE(model.DodajOtwor(0, "O", "1", "1", "1", false, typed, typed));
        EXPECT_EQ(model.Otwor(0, model.LiczbaOtworow(0) - 1).u, stored);
        EXPECT_EQ(model.Otwor(0, model.LiczbaOtworow(0) - 1).tr, stored);
    }
    ASSERT_TRUE(model.ZmienOtwor("P", "2", "1", "4", true, "0,8", "", 0, 0));
    EXPECT_EQ(model.Otwor(0, 0).u, "0,80");
    EXPECT_EQ(model.Otwor(0, 0).tr, "");
    EXPECT_TRUE(model.Otwor(0, 0).drzwi);
    EXPECT_TRUE(pokazane().empty());
}

// Nothing is computed from U and TR: any text is kept as typed ("brak", letters, a figure no
// opening has), a number with two decimals; only height, width and count are checked.
TEST_F(ModelPowierzchniTest, UAndTRAreTextsKeptAsTyped)
{
    model.DodajSciane("A", "2,7", "10", "S");
    const std::pair<const char*, const char*> teksty[] = {
        {"brak", "brak"}, {"abc", "abc"}, {"-1,3", "-1,30"}, {"51", "51,00"}, {"1.3", "1.3"}, {"0,64", "0,64"},
    };
    for (auto [wpisany, zapisany] : teksty) {
        SCOPED_TRACE(wpisany);
        ASSERT_TRUE(model.DodajOtwor(0, "O", "1", "1", "1", true, wpisany, wpisany));
        EXPECT_EQ(model.Otwor(0, model.LiczbaOtworow(0) - 1).u, zapisany);
        EXPECT_EQ(model.Otwor(0, model.LiczbaOtworow(0) - 1).tr, zapisany);
        EXPECT_EQ(BlednePoleOtworu("1", "1", "1"), PoleOtworu::Brak);
    }
    ASSERT_TRUE(model.ZmienOtwor("O", "1", "1", "1", false, "brak", "-5", 0, 0));
    EXPECT_EQ(model.Otwor(0, 0).u, "brak");
    EXPECT_EQ(model.Otwor(0, 0).tr, "-5,00");
    EXPECT_TRUE(pokazane().empty());
}

TEST_F(ModelPowierzchniTest, AreasAreRoundedTo32BitsAtEveryStep)
{
    model.DodajSciane("A", "2,7", "10", "S");
    model.DodajOtwor(0, "O1", "1,5", "1,2", "3", false, "", "");
    model.DodajOtwor(0, "D1", "2", "0,9", "1", true, "", "");
    const TOtwor& okno = model.Otwor(0, 0);
    EXPECT_EQ(okno.Pole(), 1.5f * 1.2f);
    EXPECT_EQ(okno.PoleWszystkich(), 1.5f * 1.2f * 3.0f);
    EXPECT_EQ(okno.ObwodOsciezy(), 4.2f);
    EXPECT_EQ(model.Sciana(0).PoleOtworow(), 1.5f * 1.2f * 3.0f + 1.8f);
    EXPECT_EQ(model.Sciana(0).PoleNetto(), 27.0f - (1.5f * 1.2f * 3.0f + 1.8f));

    model.DodajSciane("B", "1", "1", "");
    model.DodajOtwor(1, "O1", "1,5", "1,2", "1", false, "", "");
    EXPECT_LT(model.Sciana(1).PoleNetto(), 0);
}

TEST_F(ModelPowierzchniTest, ATypeNameFixesItsDimensions)
{
    EXPECT_TRUE(SprawdzTypOtworu(model, "O1", "1,5", "1,2"));
    EXPECT_TRUE(SprawdzTypOtworu(model, "O1", "1,50", "1,2"));
    EXPECT_FALSE(SprawdzTypOtworu(model, "O1", "1,5", "1,3"));
    EXPECT_FALSE(SprawdzTypOtworu(model, "O2", "1,5", "x"));
    EXPECT_EQ(pokazane(), (Strings{InneWymiary, BladOtworu}));
    EXPECT_EQ(model.LiczbaTypowOtworow(), 1);
    EXPECT_TRUE(SprawdzTypOtworu(model, "o1", "1", "1")); // names are compared exactly
    EXPECT_EQ(model.LiczbaTypowOtworow(), 2);
}

TEST_F(ModelPowierzchniTest, ANewTypeStaysWhenItsOpeningIsRefused)
{
    model.DodajSciane("A", "2,7", "10", "S");
    if (SprawdzTypOtworu(model, "O1", "1,5", "1,2")) model.DodajOtwor(0, "O1", "1,5", "1,2", "2,5", false, "", "");
    EXPECT_EQ(pokazane(), Strings{BladOtworu});
    EXPECT_EQ(model.LiczbaOtworow(0), 0);
    EXPECT_TRUE(model.IstniejeTypOtworu("O1"));

    // Nor does deleting its openings remove it.
    model.DodajOtwor(0, "O1", "1,5", "1,2", "1", false, "", "");
    model.UsunOtwor(0, 0);
    model.UsunSciane(0);
    EXPECT_EQ(model.LiczbaScian(), 0);
    EXPECT_EQ(model.LiczbaTypowOtworow(), 1);
}

TEST_F(ModelPowierzchniTest, TypeLookupsFindTheLastMatch)
{
    model.DodajTypOtworu(TTypOtworu(1.5f, 1.2f, "O1"));
    model.DodajTypOtworu(TTypOtworu(2.0f, 0.9f, "D1"));
    model.DodajTypOtworu(TTypOtworu(0.6f, 0.605f, "O1"));
    EXPECT_EQ(model.IndeksTypuOtworu("O1"), 2);
    EXPECT_EQ(model.IndeksTypuOtworu("D1"), 1);
    EXPECT_EQ(model.IndeksTypuOtworu("X"), -1);
    EXPECT_EQ(model.WysokoscTypuOtworu("O1"), "0,60");
    EXPECT_EQ(model.SzerokoscTypuOtworu("O1"), "0,61");
    EXPECT_EQ(model.WysokoscTypuOtworu("X"), "");
    EXPECT_EQ(model.SzerokoscTypuOtworu("X"), "");
    EXPECT_TRUE(model.TypOtworuZgodny("O1", 1.5f, 1.2f));
    EXPECT_FALSE(model.TypOtworuZgodny("O1", 1.5f, 0.9f));
}

TEST_F(ModelPowierzchniTest, ANewControllerStartsEmpty)
{
    NowyKontroler();
    kontroler->DodajSciane("A", "1", "1", "");
    SprawdzTypOtworu(*kontroler, "O1", "1", "1");
    NowyKontroler();
    EXPECT_EQ(kontroler->LiczbaScian(), 0);
    EXPECT_EQ(kontroler->LiczbaTypowOtworow(), 0);
    EXPECT_EQ(orientacje.size(), 9u);
    EXPECT_EQ(orientacje[0], "");
    EXPECT_EQ(orientacje[8], "S-E");
}

} // namespace
