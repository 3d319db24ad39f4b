#include "platform/spreadsheet/SheetNames.h"

#include <gtest/gtest.h>

using namespace orvik;

TEST(SheetNamesTest, ComparesRegardlessOfCaseAlsoOfPolishLetters)
{
    EXPECT_TRUE(SameSheetName("zał_w1", "zał_w1"));
    EXPECT_TRUE(SameSheetName("ZAŁ_W1", "zał_w1"));
    EXPECT_TRUE(SameSheetName("Zał_Stan_Istn", "zał_stan_istn"));
    EXPECT_FALSE(SameSheetName("zal_w1", "zał_w1"));
    EXPECT_FALSE(SameSheetName("zał_w1", "zał_w10"));
    EXPECT_FALSE(SameSheetName("zał_w1 ", "zał_w1"));
}
