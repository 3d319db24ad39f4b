// ObliczE on a full building: all 32 window rows, every partition slot, the detailed method.
#include "calc/ObliczE.h"
#include "support/BudynekTestowy.h"

#include <benchmark/benchmark.h>

namespace {

using namespace orvik;

BudynekTestowy PelnyBudynek()
{
    BudynekTestowy b;
    auto& d = b.dane;
    b.okno.zaznaczenia[velu1::Dokladna] = true;
    b.ustawStacje({{{"-3,5", "31"}, {"-2,1", "28"}, {"1,6", "31"}, {"7,4", "30"}, {"12,9", "10"}, {"16,2", "0"},
                    {"17,8", "0"}, {"17,2", "0"}, {"13,1", "5"}, {"8,6", "31"}, {"3,3", "30"}, {"-0,9", "31"}}});
    d.kubaturaOgrzewana = "3250,5";
    d.temperaturaZewnPoddasza = "-5";
    d.temperaturaZewnPiwnicy = "5";
    d.scianyZewnPoleRazem = "812,4";
    d.oknaPoleRazem = "154,3";
    for (std::size_t i = 0; i < 8; ++i) d.scianaZewnPole[i] = "101,55", d.scianaZewnU[i] = "0,287";
    for (std::size_t i = 0; i < 32; ++i) d.oknoPole[i] = "4,82", d.oknoU[i] = "1,45", d.oknoTR[i] = "0,62";
    for (std::size_t i = 0; i < 4; ++i) d.dachPole[i] = "81,25", d.dachU[i] = "0,19";
    for (std::size_t i = 0; i < 2; ++i) d.stropNadPiwnicaPole[i] = "160,3", d.stropNadPiwnicaU[i] = "0,42";
    for (std::size_t i = 0; i < 2; ++i) d.scianaOddzielajacaPole[i] = "24,6", d.scianaOddzielajacaU[i] = "0,95";
    for (std::size_t i = 0; i < 3; ++i) d.scianaPiwnicyPole[i] = "42,7", d.scianaPiwnicyU[i] = "0,51";
    d.podlogaStrefa1Pole = "96,4", d.podlogaStrefa1U = "0,33";
    d.podlogaStrefa2Pole = "224,2", d.podlogaStrefa2U = "0,21";
    d.stropNadPrzejazdemPole = "18,5", d.stropNadPrzejazdemU = "0,27";
    d.liczbaLazienek = "24", d.wymianaNaLazienke = "50";
    d.liczbaKuchni = "24", d.wymianaNaKuchnie = "70";
    d.liczbaWC = "6", d.wymianaNaWC = "30";
    d.liczbaKorytarzy = "3", d.wymianaNaKorytarz = "20";
    d.iloscWymian = "0,5", d.kubaturaPomieszczen = "420";
    b.okno.teksty[velu1::Edit277] = "0,95";
    b.okno.teksty[velu1::Edit278] = "1,05";
    b.okno.teksty[velu1::Edit13] = "24";
    b.okno.teksty[velu1::Edit14] = "68";
    b.okno.teksty[velu1::Edit281] = "9";
    b.okno.teksty[velu1::Edit283] = "6";
    b.okno.teksty[velu1::Edit286] = "14";
    b.okno.teksty[velu1::Edit289] = "4";
    return b;
}

void BM_ObliczE(benchmark::State& state)
{
    BudynekTestowy b = PelnyBudynek();
    for (auto _ : state) {
        ObliczE(b.okno, b.dane);
        benchmark::DoNotOptimize(b.okno.teksty);
    }
}
BENCHMARK(BM_ObliczE)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
