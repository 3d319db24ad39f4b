// The first showing of every window of the program and of every view the window-pictures tool
// photographs, as the user meets them: the start-up creates the windows (not timed), then the walk
// shows each window, turns to each page and brings up each view, the events settled (the window
// painted) before each view. The same walk as the pictures, without the pictures.
#include "platform/services/ScriptedServices.h"
#include "platform/ui/Application.h"
#include "support/ObejscieOkien.h"
#include "tools/orvik-script/ScriptWindows.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace orvik;

void BM_PierwszePokazanieOkienIStron(benchmark::State& state)
{
    static int argc = 1;
    static char nazwa[] = "okna_benchmarks";
    static char* argv[] = {nazwa, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A user's folder of its own, filled from the build's shipped catalogues.
    const auto folder = std::filesystem::temp_directory_path() / ("orvik-okna-" + std::to_string(::getpid()));
    ::setenv("ORVIK_DATA_DIR", folder.c_str(), 1);
    TApplication aplikacja(argc, argv);
    InstallScriptedServices();
    int widoki = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!script::CreateScriptWindows({})) {
            state.SkipWithError("the start-up failed");
            break;
        }
        widoki = 0;
        state.ResumeTiming();
        test::ObejdzOkna([&widoki](TForm&, const std::string&) { ++widoki; });
        state.PauseTiming();
        Application->DestroyForms();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    state.counters["widoki"] = widoki;
}
BENCHMARK(BM_PierwszePokazanieOkienIStron)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
