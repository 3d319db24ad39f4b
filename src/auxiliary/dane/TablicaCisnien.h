#pragma once
// The saturation water-vapour pressures of "cis.dta": 55 little-endian doubles, one per degree
// from -24 to +30 °C. Only their ratios are used, so any pressure unit serves.
#include "platform/base/Errors.h"

#include <array>
#include <filesystem>

namespace orvik {

using TablicaCisnien = std::array<double, 55>;

inline constexpr int NajnizszaTemperaturaTablicy = -24;
inline constexpr int NajwyzszaTemperaturaTablicy = 30;

// The pressure at t °C, straight between the whole degrees. A temperature outside the table reads
// the nearest end of it: nothing is ever read beyond the 55 elements.
double CisnienieNasycenia(const TablicaCisnien& tablica, double t);

// A pressure table that cannot serve the condensation check: fewer than 55 values, or values
// that are not finite, positive and rising with the temperature.
class EUszkodzonaTablicaCisnien : public EInOutError {
public:
    EUszkodzonaTablicaCisnien();
};

// Reads the file's first 55 doubles into the table; what a longer file holds after them is not
// read. A missing file (or one that is no regular file) raises EInOutError with the message
// "Błąd - brak pliku ciśnień "cis.dta"!", an unreadable one the input/output message, a damaged
// one EUszkodzonaTablicaCisnien; the table then keeps its contents.
void WczytajTabliceCisnien(const std::filesystem::path& plik, TablicaCisnien& tablica);

} // namespace orvik
