// One whole run of the layer against LibreOffice, as an export makes it: start a private instance,
// open the audit workbook, write a sheet's worth of cells and formats, save in place, quit.
#include "CalcWitness.h"

#include "platform/spreadsheet/LibreOfficeSpreadsheet.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace orvik;
namespace fs = std::filesystem;

namespace {

// About as many calls as the export makes: five blocks of some sixty rows.
void writeBlocks(Worksheet& sheet)
{
    const double page = sheet.value("L1").number;
    const std::string title = sheet.value("A1").text;
    for (int block = 0; block < 5; ++block) {
        const int top = 57 + 58 * block;
        sheet.setText("F" + std::to_string(top), title);
        sheet.setNumber("L" + std::to_string(top), page + block + 1);
        for (int row = top + 9; row < top + 30; ++row) {
            sheet.setText("B" + std::to_string(row), "Przez przenikanie - ściany zewnętrzne");
            sheet.setNumber("J" + std::to_string(row), 12.5 * row);
        }
        const std::string table = "B" + std::to_string(top + 9) + ":K" + std::to_string(top + 29);
        for (const BorderEdge edge : {BorderEdge::Top, BorderEdge::Left, BorderEdge::Right, BorderEdge::Bottom})
            sheet.setBorder(table, edge, BorderLine::Thin);
        for (int row = top + 9; row < top + 29; ++row)
            sheet.setBorder("B" + std::to_string(row) + ":K" + std::to_string(row), BorderEdge::Bottom, BorderLine::Thin);
        sheet.setBold("B" + std::to_string(top + 9) + ":K" + std::to_string(top + 9));
        sheet.setFontSize("B" + std::to_string(top + 10) + ":B" + std::to_string(top + 29), 9);
    }
}

void WholeRun(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("orvik-calc-benchmark-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path workbookFile = folder / "audyt.xls";
    test::CalcWitness().makeAuditWorkbook(workbookFile);

    for (auto _ : state) {
        auto calc = LibreOfficeLauncher().start();
        auto workbook = calc->open(workbookFile.string());
        writeBlocks(workbook->worksheet("zał_w1"));
        workbook->save();
        workbook->close();
        calc->quit();
    }
    fs::remove_all(folder);
}

} // namespace

BENCHMARK(WholeRun)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
