// One whole export into the test audit workbook, as the window makes it: start a private
// LibreOffice, open the workbook, write the five blocks of the OBLICZ scenario's building into
// "zał_stan_istn", save in place, quit.
#include "CalcWitness.h"
#include "PolaEksportu.h"
#include "platform/spreadsheet/LibreOfficeSpreadsheet.h"
#include "reports/arkusz/ArkuszUT.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace orvik;
namespace fs = std::filesystem;

namespace {

void CalyEksport(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("orvik-eksport-benchmark-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path plik = folder / "audyt UT.xls";
    test::CalcWitness().makeWorkbook(plik, test::ReadWorkbookDescription(ORVIK_WORKBOOK_DESCRIPTION));
    const test::PolaEksportu budynek = test::BudynekScenariusza();

    for (auto _ : state) {
        auto arkusz = LibreOfficeLauncher().start();
        auto skoroszyt = arkusz->open(plik.string());
        DrukujArkuszUT(budynek, skoroszyt->worksheet("zał_stan_istn"), PoczatkiBlokowUT(0));
        skoroszyt->save();
        skoroszyt->close();
        arkusz->quit();
    }
    fs::remove_all(folder);
}

} // namespace

BENCHMARK(CalyEksport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
