// The layer against a real LibreOffice Calc and a real .xls made by LibreOffice itself.
#include "CalcWitness.h"

#include "platform/base/Errors.h"
#include "platform/base/RegularFile.h"
#include "platform/base/TypedFile.h"
#include "platform/spreadsheet/LibreOfficeSpreadsheet.h"
#include "platform/spreadsheet/SpreadsheetErrors.h"
#include "support/Procesy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <unistd.h>

using namespace orvik;
using namespace orvik::test;
namespace fs = std::filesystem;

namespace {

const fs::path programFolder = LibreOfficeProgramFolder();

// Command lines of the running processes other than this one that contain the text.
std::vector<std::string> processesMentioning(const std::string& text)
{
    std::vector<std::string> found;
    for (const auto& [pid, line] : test::UruchomioneProcesy())
        if (pid != ::getpid() && line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

std::set<std::string> profilesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("orvik-calc-", 0) == 0) names.insert(entry.path().filename().string());
    return names;
}

std::vector<std::string> filesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

long writeNothing(int, const std::uint8_t*, std::size_t)
{
    errno = ENOSPC;
    return -1;
}

class LibreOfficeCalcTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // As the program does at start: a write to a killed instance's pipe must fail, not end the process.
        std::signal(SIGPIPE, SIG_IGN);
        suiteFolder = fs::temp_directory_path() / ("orvik-calc-test-" + std::to_string(::getpid()));
        fs::remove_all(suiteFolder);
        // Every private profile of this process is made here, so the tests can see them.
        fs::create_directories(suiteFolder / "profiles");
        ::setenv("TMPDIR", (suiteFolder / "profiles").c_str(), 1);

        witness = std::make_unique<CalcWitness>();
        witness->makeAuditWorkbook(suiteFolder / "audit.xls");

        LibreOfficeOptions options;
        options.replaceWorkbook = [](const fs::path& file, std::span<const std::uint8_t> bytes) {
            if (failSaves) {
                detail::SaveCalls calls = detail::SystemSaveCalls();
                calls.write = writeNothing;
                detail::ReplaceFileSafely(file, bytes, calls);
            }
            else {
                ReplaceFileSafely(file, bytes);
            }
        };
        calc = LibreOfficeLauncher(options).start();
    }

    static void TearDownTestSuite()
    {
        calc.reset();
        witness.reset();
        EXPECT_EQ(processesMentioning(suiteFolder.string()), std::vector<std::string>{});
        EXPECT_EQ(profilesIn(suiteFolder / "profiles"), std::set<std::string>{});
        fs::remove_all(suiteFolder);
    }

    void SetUp() override
    {
        failSaves = false;
        folder = suiteFolder / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(folder);
        workbookFile = folder / "audyt UT.xls";
        fs::copy_file(suiteFolder / "audit.xls", workbookFile);
    }

    static inline fs::path suiteFolder;
    static inline std::unique_ptr<CalcWitness> witness;
    static inline std::unique_ptr<Spreadsheet> calc;
    static inline bool failSaves = false;

    fs::path folder;
    fs::path workbookFile;
};

TEST_F(LibreOfficeCalcTest, ListsSheetsWithVisibilityAndReadsCells)
{
    const auto workbook = calc->open(workbookFile.string());
    EXPECT_EQ(workbook->sheets(),
              (std::vector<SheetEntry>{{"zał_stan_istn", true}, {"zał_w1", true}, {"zał_w2", false}}));

    Worksheet& sheet = workbook->worksheet("ZAŁ_W1");
    EXPECT_EQ(sheet.name(), "zał_w1");
    EXPECT_EQ(&workbook->worksheet("zał_w1"), &sheet);
    EXPECT_EQ(sheet.value("A1"), CellValue::ofText(auditTitle));
    EXPECT_EQ(sheet.value("L1"), CellValue::ofNumber(auditPage));
    EXPECT_EQ(sheet.value("B1"), CellValue::ofNumber(2 * auditPage));  // a formula gives its result
    EXPECT_EQ(sheet.value("B2"), CellValue::ofText("abc"));
    EXPECT_EQ(sheet.value("Z99"), CellValue::empty());
    EXPECT_EQ(workbook->worksheet("zał_w2").name(), "zał_w2");  // hidden sheets are found too

    EXPECT_THROW(workbook->worksheet("zał_w3"), EWorksheetNotFound);
    EXPECT_THROW(sheet.value("A1:B2"), ESpreadsheetError);
    EXPECT_THROW(sheet.setText("Arkusz1!A1", "x"), ESpreadsheetError);
    workbook->close();
    EXPECT_THROW(workbook->sheets(), ESpreadsheetError);
}

TEST_F(LibreOfficeCalcTest, WritesFormatsAndSavesInPlace)
{
    {
        const auto workbook = calc->open(workbookFile.string());
        Worksheet& sheet = workbook->worksheet("zał_w1");
        const CellValue title = sheet.value("A1");
        const CellValue page = sheet.value("L1");

        sheet.setText("F57", title.text);
        sheet.centre("F57");
        sheet.setBold("F57");  // F57 was italic: bold is upright
        sheet.setNumber("L57", page.number + 1);
        sheet.setText("F68", "Analiza energetyczna budynku");
        sheet.setFontSize("F68", 14);
        sheet.setText("E74", "0123");
        sheet.setText("E75", "1-2");
        sheet.setText("E76", "12,5");
        sheet.setNumber("I74", 12.5);
        sheet.setText("I75", "");

        // A framed table C73:J79 with a line under its first row, the right edge of I79:J79 removed.
        for (const BorderEdge edge : {BorderEdge::Top, BorderEdge::Left, BorderEdge::Right, BorderEdge::Bottom})
            sheet.setBorder("C73:J79", edge, BorderLine::Thin);
        sheet.setBorder("C73:J73", BorderEdge::Bottom, BorderLine::Thin);
        sheet.setBorder("I79:J79", BorderEdge::Right, BorderLine::None);
        sheet.setTextFormat("C73:J79");

        sheet.copyCell("F57", "F115");
        workbook->save();
        workbook->close();
    }

    const auto reopened = calc->open(workbookFile.string());
    Worksheet& sheet = reopened->worksheet("zał_w1");
    EXPECT_EQ(sheet.value("F57"), CellValue::ofText(auditTitle));
    EXPECT_EQ(sheet.value("L57"), CellValue::ofNumber(auditPage + 1));
    EXPECT_EQ(sheet.value("E74"), CellValue::ofText("0123"));
    EXPECT_EQ(sheet.value("E75"), CellValue::ofText("1-2"));
    EXPECT_EQ(sheet.value("E76"), CellValue::ofText("12,5"));
    EXPECT_EQ(sheet.value("I74"), CellValue::ofNumber(12.5));
    EXPECT_EQ(sheet.value("I75"), CellValue::empty());
    EXPECT_EQ(sheet.value("F115"), CellValue::ofText(auditTitle));
    EXPECT_EQ(reopened->sheets(),
              (std::vector<SheetEntry>{{"zał_stan_istn", true}, {"zał_w1", true}, {"zał_w2", false}}));
    reopened->close();

    const auto facts = witness->inspect(workbookFile, "zał_w1",
                                        {"F57", "F115", "F68", "E74", "C73", "C74", "C79", "J73", "J78", "J79",
                                         "I79", "I78", "K73", "C80"});
    for (const char* cell : {"F57", "F115"}) {
        SCOPED_TRACE(cell);
        EXPECT_TRUE(facts.at(cell).bold);
        EXPECT_FALSE(facts.at(cell).italic);
        EXPECT_TRUE(facts.at(cell).centred);
    }
    EXPECT_DOUBLE_EQ(facts.at("F68").size, 14);
    EXPECT_FALSE(facts.at("F68").bold);
    EXPECT_EQ(facts.at("E74").value, CellValue::ofText("0123"));

    struct Lines {
        const char* cell;
        bool left, top, bottom, right;
    };
    // Only the outer edges and the one row line; inner cells keep no lines.
    for (const Lines& expected : std::vector<Lines>{{"C73", true, true, true, false},
                                                    {"C74", true, false, false, false},
                                                    {"C79", true, false, true, false},
                                                    {"J73", false, true, true, true},
                                                    {"J78", false, false, false, true},
                                                    {"J79", false, false, true, false},
                                                    {"I79", false, false, true, false},
                                                    {"I78", false, false, false, false},
                                                    {"K73", false, false, false, false},
                                                    {"C80", false, false, false, false}}) {
        SCOPED_TRACE(expected.cell);
        const CellFacts& cell = facts.at(expected.cell);
        EXPECT_EQ(cell.left > 0, expected.left);
        EXPECT_EQ(cell.top > 0, expected.top);
        EXPECT_EQ(cell.bottom > 0, expected.bottom);
        EXPECT_EQ(cell.right > 0, expected.right);
    }
    for (const char* cell : {"C73", "J79"}) EXPECT_EQ(facts.at(cell).numberFormat, "@") << cell;
    EXPECT_NE(facts.at("K73").numberFormat, "@");
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"audyt UT.xls"});
    // Still the Excel 97 format: an OLE2 compound file.
    const auto bytes = ReadRegularFile(workbookFile, 1 << 30);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<std::uint8_t>{0xD0, 0xCF, 0x11, 0xE0}));
}

TEST_F(LibreOfficeCalcTest, AFailedSaveLeavesTheWorkbookByteIdentical)
{
    const auto before = ReadRegularFile(workbookFile, 1 << 30);
    const auto workbook = calc->open(workbookFile.string());
    workbook->worksheet("zał_w1").setText("A1", "zmienione");
    failSaves = true;
    EXPECT_THROW(workbook->save(), EInOutError);
    workbook->close();

    EXPECT_EQ(ReadRegularFile(workbookFile, 1 << 30), before);
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"audyt UT.xls"});
}

TEST_F(LibreOfficeCalcTest, OpenFailuresAreTyped)
{
    EXPECT_THROW(calc->open((folder / "brak.xls").string()), EWorkbookOpenFailed);
    EXPECT_THROW(calc->open(folder.string()), EWorkbookOpenFailed);
    EXPECT_THROW(calc->open(""), EWorkbookOpenFailed);
    // The instance is still usable.
    EXPECT_EQ(calc->open(workbookFile.string())->sheets().size(), 3u);
}

TEST_F(LibreOfficeCalcTest, QuitLeavesNoProcessProfileOrPipe)
{
    const std::set<std::string> before = profilesIn(suiteFolder / "profiles");
    auto own = LibreOfficeLauncher().start();
    std::set<std::string> added;
    for (const auto& name : profilesIn(suiteFolder / "profiles"))
        if (!before.count(name)) added.insert(name);
    ASSERT_EQ(added.size(), 1u);
    const std::string profile = *added.begin();
    const fs::path pipe = "/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + profile;
    EXPECT_FALSE(processesMentioning(profile).empty());
    EXPECT_TRUE(fs::exists(pipe));

    own->open(workbookFile.string())->close();
    own->quit();

    EXPECT_EQ(processesMentioning(profile), std::vector<std::string>{});
    EXPECT_EQ(profilesIn(suiteFolder / "profiles"), before);
    EXPECT_FALSE(fs::exists(pipe));
    EXPECT_THROW(own->open(workbookFile.string()), EWorkbookOpenFailed);
    // Another instance is not touched.
    EXPECT_EQ(calc->open(workbookFile.string())->sheets().size(), 3u);
}

TEST_F(LibreOfficeCalcTest, AnInstanceKilledFromOutsideFailsTypedAndLeavesNothing)
{
    const std::set<std::string> before = profilesIn(suiteFolder / "profiles");
    auto own = LibreOfficeLauncher().start();
    auto workbook = own->open(workbookFile.string());
    Worksheet& sheet = workbook->worksheet("zał_w1");
    // Only this instance's pipe: other test programs start instances of their own meanwhile.
    std::vector<fs::path> ownPipes;
    for (const auto& name : profilesIn(suiteFolder / "profiles"))
        if (!before.count(name)) ownPipes.push_back("/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + name);

    for (const auto& [pid, line] : test::UruchomioneProcesy()) {
        if (line.find("soffice.bin") == std::string::npos) continue;
        for (const auto& name : profilesIn(suiteFolder / "profiles"))
            if (!before.count(name) && line.find(name) != std::string::npos) ::kill(pid, SIGKILL);
    }

    EXPECT_THROW(sheet.setText("A1", "x"), ESpreadsheetError);
    EXPECT_THROW(workbook->save(), ESpreadsheetError);
    workbook.reset();
    own->quit();
    EXPECT_EQ(profilesIn(suiteFolder / "profiles"), before);
    EXPECT_EQ(ownPipes.size(), 1u);
    for (const fs::path& pipe : ownPipes) EXPECT_FALSE(fs::exists(pipe)) << pipe;
    EXPECT_EQ(ReadRegularFile(workbookFile, 1 << 30), ReadRegularFile(suiteFolder / "audit.xls", 1 << 30));
}

// A program folder that is LibreOffice's own except for soffice, which is the given script.
fs::path fakeInstallation(const fs::path& folder, const std::string& script)
{
    const fs::path program = folder / "libreoffice" / "program";
    fs::create_directories(program);
    for (const auto& entry : fs::directory_iterator(programFolder))
        if (entry.path().filename() != "soffice") fs::create_symlink(entry.path(), program / entry.path().filename());
    fs::create_directory_symlink(programFolder.parent_path() / "share", folder / "libreoffice" / "share");
    std::ofstream(program / "soffice") << "#!/bin/sh\n" << script << "\n";
    fs::permissions(program / "soffice", fs::perms::owner_all);
    return program;
}

TEST_F(LibreOfficeCalcTest, StartFailuresAreTypedAndLeaveNothingRunning)
{
    LibreOfficeOptions missing;
    missing.programFolder = folder / "nic";
    EXPECT_THROW(LibreOfficeLauncher(missing).start(), ESpreadsheetNotInstalled);
    LibreOfficeOptions withoutCalc;
    withoutCalc.programFolder = fakeInstallation(folder / "bez-calc", "exit 0");
    fs::remove(withoutCalc.programFolder / "libsclo.so");
    EXPECT_THROW(LibreOfficeLauncher(withoutCalc).start(), ESpreadsheetNotInstalled);

    const std::set<std::string> before = profilesIn(suiteFolder / "profiles");
    struct Case {
        const char* name;
        const char* script;
    };
    for (const Case& c : {Case{"exits", "exit 3"}, Case{"hangs", "sleep 2345"}}) {
        SCOPED_TRACE(c.name);
        LibreOfficeOptions options;
        options.programFolder = fakeInstallation(folder / c.name, c.script);
        options.startTimeout = std::chrono::milliseconds(700);
        EXPECT_THROW(LibreOfficeLauncher(options).start(), ESpreadsheetStartFailed);
        EXPECT_EQ(processesMentioning(options.programFolder.string()), std::vector<std::string>{});
        EXPECT_EQ(processesMentioning("sleep 2345"), std::vector<std::string>{});
        EXPECT_EQ(profilesIn(suiteFolder / "profiles"), before);
    }
}

} // namespace
