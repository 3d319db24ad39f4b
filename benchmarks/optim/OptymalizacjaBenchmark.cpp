// One partition through each of the three variant calculations, on a plain table with a full
// heating season: SPBT and NPV for an external wall, a window row with all 14 variants.
#include "optim/obliczenia/WariantyNPV.h"
#include "optim/obliczenia/WariantyOkien.h"
#include "optim/obliczenia/WariantySPBT.h"
#include "support/OptymalizacjaTestowa.h"

#include <benchmark/benchmark.h>

namespace {

using namespace orvik;

class BezKomunikatow : public KomunikatyObliczen {
public:
    void informacja(const std::string&, const std::string&) override {}
};

OknoOptymalizacji Sezon()
{
    OknoOptymalizacji t;
    t.ustawStacje({{{"-3,5", "31"}, {"-2,1", "28"}, {"1,6", "31"}, {"7,4", "30"}, {"12,9", "10"}, {"16,2", "0"},
                    {"17,8", "0"}, {"17,2", "0"}, {"13,1", "5"}, {"8,6", "31"}, {"3,3", "30"}, {"-0,9", "31"}}});
    t.okno.indeksy[velu1::RadioGroup1] = 0;
    return t;
}

void BM_ObliczWariantySPBT(benchmark::State& state)
{
    OknoOptymalizacji t = Sezon();
    StaleCzesciCeny ceny{6900, 40};
    TParametryDociepleniaSPBT p;
    p.lambdaDocieplenia = 0.031f;
    for (std::size_t i = 0; i < LiczbaWariantow; ++i) p.cenyDocieplenia[i] = 170 + 4.0f * i;
    p.tw = 20;
    p.tz = -20;
    for (auto _ : state) {
        ObliczWariantySPBT(t.okno, StronaSciany1, p, 1.2f, UMaxSciany, ceny);
        benchmark::DoNotOptimize(t.okno.komorki);
    }
}
BENCHMARK(BM_ObliczWariantySPBT)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_ObliczWariantyNPV(benchmark::State& state)
{
    OknoOptymalizacji t = Sezon();
    TDaneObliczen dane;
    dane.kosztJednostkowyCieplownia = "40";
    TParametryDociepleniaNPV p;
    p.lambdaDocieplenia = 0.031f;
    p.kosztStaly = 160;
    p.kosztMaterialu = 230;
    p.liczbaLat = 30;
    p.tw = 20;
    for (auto _ : state) {
        ObliczWariantyNPV(t.okno, dane, StronaSciany1, {8, 2}, p, 1.2f);
        benchmark::DoNotOptimize(t.okno.komorki);
    }
}
BENCHMARK(BM_ObliczWariantyNPV)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_ObliczWariantyOkien(benchmark::State& state)
{
    OknoOptymalizacji t = Sezon();
    StaleCzesciCeny ceny{6900, 40};
    BezKomunikatow komunikaty;
    TParametryWymianyOkna p;
    p.aIstniejacegoOkna = 1.0f;
    p.dlugoscSzczelin = 12.5f;
    for (std::size_t i = 0; i < LiczbaWariantow; ++i) {
        p.aWariantow[i] = 0.3f;
        p.uWariantow[i] = 1.1f + 0.05f * i;
        p.cenyWariantow[i] = 300 - 5.0f * i;
    }
    p.liczbaWariantow = LiczbaWariantow;
    p.tw = 20;
    p.tz = -20;
    for (auto _ : state) {
        ObliczWariantyOkien(t.okno, StronaOkna5, OrientacjaOkna5, p, 2.6f, UMaxOkna, ceny, komunikaty);
        benchmark::DoNotOptimize(t.okno.komorki);
    }
}
BENCHMARK(BM_ObliczWariantyOkien)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
