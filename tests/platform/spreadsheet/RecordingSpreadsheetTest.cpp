#include "platform/spreadsheet/RecordingSpreadsheet.h"
#include "platform/spreadsheet/SpreadsheetErrors.h"

#include <gtest/gtest.h>

using namespace orvik;

namespace {

const std::string path = "/dane/audyt.xls";

class RecordingSpreadsheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake.addWorkbook(path, {{"zał_stan_istn", true, {}},
                                {"zał_w1", true, {{"a1", CellValue::ofText("Tytuł")}, {"L1", CellValue::ofNumber(4)}}},
                                {"zał_w2", false, {}}});
    }
    RecordingSpreadsheet fake;
};

TEST_F(RecordingSpreadsheetTest, RecordsEveryOperationAsOneLine)
{
    {
        auto calc = fake.start();
        auto workbook = calc->open(path);
        EXPECT_EQ(workbook->sheets(),
                  (std::vector<SheetEntry>{{"zał_stan_istn", true}, {"zał_w1", true}, {"zał_w2", false}}));
        Worksheet& sheet = workbook->worksheet("ZAŁ_W1");
        EXPECT_EQ(sheet.value("A1"), CellValue::ofText("Tytuł"));
        EXPECT_EQ(sheet.value("l1"), CellValue::ofNumber(4));
        EXPECT_EQ(sheet.value("B1"), CellValue::empty());
        sheet.setText("F57", "Tytuł \"A\"");
        sheet.setNumber("L57", 5);
        sheet.setNumber("G60", 12.25);
        sheet.centre("F57");
        sheet.setBold("F57");
        sheet.setFontSize("F68", 14);
        sheet.setBorder("J22:C16", BorderEdge::Left, BorderLine::Thin);
        sheet.setBorder("I30:J30", BorderEdge::Right, BorderLine::None);
        sheet.setTextFormat("C16:J22");
        sheet.copyCell("F57", "F115");
        workbook->save();
        workbook->close();
        calc->quit();
    }
    EXPECT_EQ(fake.lines(), (std::vector<std::string>{
                                "start",
                                "open /dane/audyt.xls",
                                "sheets",
                                "worksheet ZAŁ_W1",
                                "value zał_w1!A1",
                                "value zał_w1!L1",
                                "value zał_w1!B1",
                                "text zał_w1!F57 \"Tytuł \"\"A\"\"\"",
                                "number zał_w1!L57 5",
                                "number zał_w1!G60 12.25",
                                "centre zał_w1!F57",
                                "bold zał_w1!F57",
                                "size zał_w1!F68 14",
                                "border zał_w1!C16:J22 left thin",
                                "border zał_w1!I30:J30 right none",
                                "format zał_w1!C16:J22 @",
                                "copy zał_w1!F57 zał_w1!F115",
                                "save",
                                "close",
                                "quit",
                            }));
}

TEST_F(RecordingSpreadsheetTest, OnlyASaveReachesTheStoredWorkbook)
{
    auto calc = fake.start();
    {
        auto workbook = calc->open(path);
        workbook->worksheet("zał_w1").setText("C60", "0123");
    }  // closed unsaved
    EXPECT_EQ(fake.storedValue(path, "zał_w1", "C60"), CellValue::empty());

    auto workbook = calc->open(path);
    Worksheet& sheet = workbook->worksheet("zał_w1");
    sheet.setText("C60", "0123");
    sheet.copyCell("A1", "F115");
    sheet.copyCell("Z9", "L1");  // an empty cell copied empties the target
    sheet.setText("A1", "");
    workbook->save();
    EXPECT_EQ(fake.storedValue(path, "zał_w1", "C60"), CellValue::ofText("0123"));
    EXPECT_EQ(fake.storedValue(path, "zał_w1", "F115"), CellValue::ofText("Tytuł"));
    EXPECT_EQ(fake.storedValue(path, "zał_w1", "L1"), CellValue::empty());
    EXPECT_EQ(fake.storedValue(path, "zał_w1", "A1"), CellValue::empty());
    EXPECT_EQ(fake.lines().back(), "save");
}

TEST_F(RecordingSpreadsheetTest, FailuresAreTypedAndRecorded)
{
    fake.failOn("start", std::make_exception_ptr(ESpreadsheetNotInstalled()));
    EXPECT_THROW(fake.start(), ESpreadsheetNotInstalled);
    auto calc = fake.start();  // a failure happens once

    EXPECT_THROW(calc->open("/dane/inny.xls"), EWorkbookOpenFailed);
    auto workbook = calc->open(path);
    EXPECT_THROW(workbook->worksheet("zał_w3"), EWorksheetNotFound);
    EXPECT_THROW(workbook->worksheet("zał_w1").value("A1:B2"), ESpreadsheetError);

    fake.failOn("text zał_w1!C60", std::make_exception_ptr(ESpreadsheetError("zapis")));
    fake.failOn("save", std::make_exception_ptr(EInOutError("dysk pełny")));
    Worksheet& sheet = workbook->worksheet("zał_w1");
    sheet.setText("C59", "a");
    EXPECT_THROW(sheet.setText("C60", "b"), ESpreadsheetError);
    EXPECT_THROW(workbook->save(), EInOutError);
    EXPECT_EQ(fake.storedValue(path, "zał_w1", "C59"), CellValue::empty());

    EXPECT_EQ(fake.lines(), (std::vector<std::string>{"start", "start", "open /dane/inny.xls", "open /dane/audyt.xls",
                                                      "worksheet zał_w3", "worksheet zał_w1", "worksheet zał_w1",
                                                      "text zał_w1!C59 \"a\"", "text zał_w1!C60 \"b\"", "save"}));
}

TEST_F(RecordingSpreadsheetTest, DestructorsCloseAndQuit)
{
    {
        auto calc = fake.start();
        auto workbook = calc->open(path);
    }
    EXPECT_EQ(fake.lines(), (std::vector<std::string>{"start", "open /dane/audyt.xls", "close", "quit"}));
}

} // namespace
