// The program's start-up against a bare Qt window, both timed in one run: each iteration starts
// `orvik-script --quit-after-start` (every window created, the main one shown, the events
// settled, the windows destroyed) and the bare window's program, one after the other, so a busy
// machine slows both alike. The counters give each one's mean wall time and processor time (user
// and system, which other work on the machine disturbs less) and the ratios of both, and each one's
// memory: the most it held resident, which for both is what it holds once started.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Czasy {
    double zegar = 0;    // wall time [ms]
    double procesor = 0; // user and system time [ms]
    double pamiec = 0;   // the most resident memory [MB]
    bool udane = true;
};

Czasy& operator+=(Czasy& a, const Czasy& b)
{
    a.zegar += b.zegar;
    a.procesor += b.procesor;
    a.pamiec += b.pamiec;
    a.udane = a.udane && b.udane;
    return a;
}

double Milisekundy(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

// One run of the program; not `udane` when it did not end with status 0.
Czasy CzasUruchomienia(std::vector<std::string> argumenty)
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
    rusage zuzycie{};
    if (blad != 0 || wait4(pid, &status, 0, &zuzycie) != pid) return {.udane = false};
    const std::chrono::duration<double, std::milli> czas = std::chrono::steady_clock::now() - poczatek;
    return {.zegar = czas.count(),
            .procesor = Milisekundy(zuzycie.ru_utime) + Milisekundy(zuzycie.ru_stime),
            .pamiec = static_cast<double>(zuzycie.ru_maxrss) / 1024,
            .udane = WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

void BM_StartProgramuWobecGolegoOkna(benchmark::State& state)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A user's folder of its own, filled from the build's shipped catalogues on the first run.
    const auto folder = std::filesystem::temp_directory_path() / ("orvik-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("ORVIK_DATA_DIR", folder.c_str(), 1);
    if (!CzasUruchomienia({ORVIK_SCRIPT, "--quit-after-start"}).udane) state.SkipWithError("orvik-script did not start");
    Czasy okno;
    Czasy start;
    for (auto _ : state) {
        okno += CzasUruchomienia({GOLE_OKNO});
        start += CzasUruchomienia({ORVIK_SCRIPT, "--quit-after-start"});
        if (!okno.udane || !start.udane) {
            state.SkipWithError("a run failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
    const auto n = static_cast<double>(state.iterations());
    state.counters["gole_okno_ms"] = okno.zegar / n;
    state.counters["start_ms"] = start.zegar / n;
    state.counters["krotnosc"] = okno.zegar > 0 ? start.zegar / okno.zegar : 0;
    state.counters["gole_okno_cpu_ms"] = okno.procesor / n;
    state.counters["start_cpu_ms"] = start.procesor / n;
    state.counters["krotnosc_cpu"] = okno.procesor > 0 ? start.procesor / okno.procesor : 0;
    state.counters["gole_okno_mb"] = okno.pamiec / n;
    state.counters["start_mb"] = start.pamiec / n;
    state.counters["krotnosc_pamieci"] = okno.pamiec > 0 ? start.pamiec / okno.pamiec : 0;
}
BENCHMARK(BM_StartProgramuWobecGolegoOkna)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
