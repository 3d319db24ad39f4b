#include "platform/spreadsheet/CellAddress.h"
#include "platform/spreadsheet/SpreadsheetErrors.h"

#include <gtest/gtest.h>

using namespace orvik;

TEST(CellAddressTest, ParsesCellsAndRangesToTheirNormalForm)
{
    struct Case {
        const char* text;
        CellRange range;
        const char* normal;
    };
    for (const Case& c : {Case{"A1", {0, 0, 0, 0}, "A1"},
                          Case{"f57", {5, 56, 5, 56}, "F57"},
                          Case{"C16:J22", {2, 15, 9, 21}, "C16:J22"},
                          Case{"J22:C16", {2, 15, 9, 21}, "C16:J22"},
                          Case{"J16:C22", {2, 15, 9, 21}, "C16:J22"},
                          Case{"Z1", {25, 0, 25, 0}, "Z1"},
                          Case{"AA10", {26, 9, 26, 9}, "AA10"},
                          Case{"AZ1", {51, 0, 51, 0}, "AZ1"},
                          Case{"XFD1048576", {16383, 1048575, 16383, 1048575}, "XFD1048576"},
                          Case{"B3:B3", {1, 2, 1, 2}, "B3"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRange(c.text), c.range);
        EXPECT_EQ(FormatRange(ParseRange(c.text)), c.normal);
    }
}

TEST(CellAddressTest, RefusesWhatIsNoPlainAddress)
{
    for (const char* text : {"", "A", "1", "A0", "A01", "$A$1", "1A", "A1:", ":A1", "A1:B2:C3", "zał!A1", "A 1",
                             "XFE1", "A1048577", "ABCD1", "A1-", "A99999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseRange(text), ESpreadsheetError);
    }
    EXPECT_EQ(ParseCell("L1"), (CellRange{11, 0, 11, 0}));
    EXPECT_THROW(ParseCell("A1:B1"), ESpreadsheetError);
}
