#include "auxiliary/dane/TablicaCisnien.h"

#include "platform/base/Errors.h"
#include "platform/base/RecordBuffer.h"
#include "platform/base/RegularFile.h"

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

EUszkodzonaTablicaCisnien::EUszkodzonaTablicaCisnien() : EInOutError("Błąd - plik ciśnień \"cis.dta\" jest uszkodzony!") {}

void WczytajTabliceCisnien(const std::filesystem::path& plik, TablicaCisnien& tablica)
{
    std::error_code blad;
    if (!std::filesystem::is_regular_file(plik, blad)) throw EInOutError("Błąd - brak pliku ciśnień \"cis.dta\"!");
    // One value per degree of the table; what a longer file holds after them is not read.
    const RecordBuffer bajty(ReadRegularFilePrefix(plik, tablica.size() * sizeof(double)));
    if (bajty.size() < tablica.size() * sizeof(double)) throw EUszkodzonaTablicaCisnien();
    TablicaCisnien wczytana{};
    for (std::size_t k = 0; k < wczytana.size(); ++k) {
        wczytana[k] = bajty.getF64(k * sizeof(double));
        // Saturation pressure grows with the temperature; anything else would give a verdict of noise.
        if (!std::isfinite(wczytana[k]) || !(wczytana[k] > 0) || (k > 0 && wczytana[k] < wczytana[k - 1]))
            throw EUszkodzonaTablicaCisnien();
    }
    tablica = wczytana;
}

} // namespace orvik
