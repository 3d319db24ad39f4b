// The program's start-up against a bare Qt window, both timed in one run: each iteration starts
// `orvik-script --quit-after-start` (every window created, the main one shown, the events
// settled, the windows destroyed) and the bare window's program, one after the other, so a busy
// machine slows both alike. The counters give each one's mean wall time and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Wall time of one run of the program [ms]; negative when it did not end with status 0.
double CzasUruchomienia(std::vector<std::string> argumenty)
{
    std::vector<char*> argv;
    for (std::string& a : argumenty) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    // The runs' warnings on standard error are no part of the measure.
    posix_spawn_file_actions_addopen(&akcje, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&akcje, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto poczatek = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int blad = posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&akcje);
    int status = 0;
    if (blad != 0 || waitpid(pid, &status, 0) != pid) return -1;
    const std::chrono::duration<double, std::milli> czas = std::chrono::steady_clock::now() - poczatek;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? czas.count() : -1;
}

void BM_StartProgramuWobecGolegoOkna(benchmark::State& state)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A user's folder of its own, filled from the build's shipped catalogues on the first run.
    const auto folder = std::filesystem::temp_directory_path() / ("orvik-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("ORVIK_DATA_DIR", folder.c_str(), 1);
    if (CzasUruchomienia({ORVIK_SCRIPT, "--quit-after-start"}) < 0) state.SkipWithError("orvik-script did not start");
    double okno = 0;
    double start = 0;
    for (auto _ : state) {
        const double o = CzasUruchomienia({GOLE_OKNO});
        const double s = CzasUruchomienia({ORVIK_SCRIPT, "--quit-after-start"});
        if (o < 0 || s < 0) {
            state.SkipWithError("a run failed");
            break;
        }
        okno += o;
        start += s;
    }
    std::filesystem::remove_all(folder);
    const auto n = static_cast<double>(state.iterations());
    state.counters["gole_okno_ms"] = okno / n;
    state.counters["start_ms"] = start / n;
    state.counters["krotnosc"] = okno > 0 ? start / okno : 0;
}
BENCHMARK(BM_StartProgramuWobecGolegoOkna)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
