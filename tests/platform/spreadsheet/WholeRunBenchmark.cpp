// One whole run of the layer against LibreOffice, as an export makes it: start a private instance,
// open the audit workbook, write a sheet's worth of cells and formats, save in place, quit.
#include "CalcWitness.h"

#include "platform/spreadsheet/LibreOfficeSpreadsheet.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace orvik;
namespace fs = std::filesystem;

namespace {

// As many calls as a full export with every row filled, some 590: per block a heading, 21 table
// rows of four values, the table's frame, column and row lines, a bold header and a small font.
void writeBlocks(Worksheet& sheet)
{
    const double page = sheet.value("L1").number;
    const std::string title = sheet.value("A1").text;
    for (int block = 0; block < 5; ++block) {
        const int top = 57 + 58 * block;
        const auto row = [&](const char* column, int r) { return column + std::to_string(r); };
        sheet.setText(row("F", top), title);
        sheet.centre(row("F", top));
        sheet.setBold(row("F", top));
        sheet.setNumber(row("L", top), page + block + 1);
        for (int r = top + 9; r < top + 30; ++r) {
            sheet.setText(row("B", r), "Przez przenikanie - ściany zewnętrzne");
            sheet.setNumber(row("G", r), 1.5 * r);
            sheet.setNumber(row("I", r), 0.25 * r);
            sheet.setNumber(row("K", r), 12.5 * r);
        }
        const std::string table = row("B", top + 9) + ":" + row("K", top + 29);
        for (const BorderEdge edge : {BorderEdge::Top, BorderEdge::Left, BorderEdge::Right, BorderEdge::Bottom})
            sheet.setBorder(table, edge, BorderLine::Thin);
        for (const char* column : {"F", "H", "J"})
            sheet.setBorder(row(column, top + 9) + ":" + row(column, top + 29), BorderEdge::Right, BorderLine::Thin);
        for (int r = top + 9; r < top + 29; ++r)
            sheet.setBorder(row("B", r) + ":" + row("K", r), BorderEdge::Bottom, BorderLine::Thin);
        sheet.setBold(row("B", top + 9) + ":" + row("K", top + 9));
        sheet.setFontSize(row("B", top + 10) + ":" + row("B", top + 29), 9);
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
