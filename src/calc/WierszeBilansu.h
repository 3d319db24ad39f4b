#pragma once
// The nine partition kinds as the rows of the E and Q tables: the snapshot's elements of each
// row, and the formulas each row, the ventilation and the gains follow. The calculation of the building as entered and its recalculation after
// thermo-modernisation both use these, so the two never drift apart; they differ only in where
// each element's U, the air stream and the rounding points come from.
#include "calc/DaneObliczen.h"
#include "calc/PolaOkna.h"
#include "calc/Stopniodni.h"
#include "calc/WierszePrzegrod.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace orvik {

// A row is a partition kind's number (RodzajPrzegrody), 0 to LiczbaRodzajowPrzegrod − 1.
constexpr int Wiersz(RodzajPrzegrody rodzaj) { return static_cast<int>(rodzaj); }
// The floor's two zones and the passage ceiling have one element each.
constexpr bool JedenElement(int wiersz)
{
    return wiersz == Wiersz(RodzajPrzegrody::PodlogaStrefa1) || wiersz == Wiersz(RodzajPrzegrody::PodlogaStrefa2)
           || wiersz == Wiersz(RodzajPrzegrody::StropNadPrzejazdem);
}

// How many elements a row has (walls 8, windows 32, roofs 4, ...), and each one's area and
// entered U in the snapshot (element i 0-based).
std::size_t LiczbaElementow(int wiersz);
const std::string& PoleElementu(const TDaneObliczen& d, int wiersz, std::size_t i);
const std::string& UElementu(const TDaneObliczen& d, int wiersz, std::size_t i);

// The U that an element counts with: the entered one, or another (after thermo-modernisation).
using UElementow = std::function<double(int wiersz, std::size_t i)>;
UElementow UWpisane(const TDaneObliczen& d);
// A factor of each element of a row (the orientation of a window row in Q); 1 when absent.
using WagaElementow = std::function<double(std::size_t i)>;

// Σ A·U over the row's elements, formed in double precision.
double SumaAU(const TDaneObliczen& d, int wiersz, const UElementow& u, const WagaElementow& waga = {});

// E, simplified method: the row's seasonal coefficient [GJ per W/K].
double WspolczynnikSezonowy(int wiersz);
// E, detailed method: the row's degree days. A roof under an unheated attic, a ceiling over an
// unheated basement and the floor's zone II see no colder air than their floor temperature.
float StopniodniWiersza(const KomorkiStacji& stacja, const TDaneObliczen& d, std::int32_t tw, float sd, int wiersz);
// Qt of a row [GJ] from its ΣA·U: its degree days in the detailed method (only then counted),
// its coefficient in the simplified one.
double StratyPrzenikaniaWiersza(bool dokladna, double sumaAU, int wiersz, const KomorkiStacji& stacja,
                                const TDaneObliczen& d, std::int32_t tw, float sd);

// Qv [GJ] of an air stream [m³/h]: c_r · 2,94 · c_w · V̇ · Sd · 10⁻⁵ (detailed), 0,1368 · V̇.
double StratyWentylacji(bool dokladna, double cr, double cw, double strumien, float sd);

// Qs [GJ]: 0,00216 · Σ TR · A · S over the window rows, S the seasonal radiation of each row's
// orientation, every orientation taken before any area is read; `tr` gives each row's TR.
using TRElementow = std::function<double(std::size_t i)>;
double ZyskiSloneczne(const PolaOkna& okno, const TDaneObliczen& d, const TRElementow& tr);
// Qi [GJ]: the five gains of the detailed method, or the simplified lump per flat and occupant.
double ZyskiWewnetrzne(const PolaOkna& okno, const TDaneObliczen& d, bool dokladna);

// Q: the row's factor k (roofs 0,95) and its temperature difference (the basement ceilings take
// the basement's design temperature; roofs the external one, not the attic's).
double WspolczynnikMocy(int wiersz);
double RoznicaTemperaturMocy(const TDaneObliczen& d, int wiersz, double dt);

// Qw [kW] of rooms of volume `kubatura`: (0,34 · Δt · kubatura · c_m − odliczenie · V) / 1000,
// never below 0; the deduction is 7 for rooms used under 12 hours a day, 9 above.
double MocWentylacji(double dt, double kubatura, double cm, double kubaturaOgrzewana, double odliczenie);
inline constexpr double OdliczeniePonizej12h = 7;
inline constexpr double OdliczeniePowyzej12h = 9;

} // namespace orvik
