#include "auxiliary/TablicaCisnien.h"

#include "platform/base/Errors.h"
#include "platform/base/RecordBuffer.h"
#include "platform/base/TypedFile.h"

#include <algorithm>
#include <cmath>

namespace orvik {

double CisnienieNasycenia(const TablicaCisnien& tablica, double t)
{
    if (!(t > NajnizszaTemperaturaTablicy)) return tablica.front();
    if (t >= NajwyzszaTemperaturaTablicy) return tablica.back();
    const double stopnie = std::floor(t);
    const double reszta = t - stopnie;
    const auto k = static_cast<std::size_t>(stopnie - NajnizszaTemperaturaTablicy);
    return tablica[k] + reszta * (tablica[k + 1] - tablica[k]);
}

void WczytajTabliceCisnien(const std::filesystem::path& plik, TablicaCisnien& tablica)
{
    std::error_code blad;
    if (!std::filesystem::is_regular_file(plik, blad)) throw EInOutError("Błąd - brak pliku ciśnień \"cis.dta\"!");
    // One value per degree of the table: a longer file is no table of ours.
    const std::vector<RecordBuffer> rekordy = TypedFile(plik, sizeof(double), tablica.size()).readAll();
    const std::size_t liczba = std::min(rekordy.size(), tablica.size());
    for (std::size_t k = 0; k < liczba; ++k) tablica[k] = rekordy[k].getF64(0);
}

} // namespace orvik
