#pragma once
// The saturation water-vapour pressures of "cis.dta": 55 little-endian doubles, one per degree
// from -24 to +30 °C. Only their ratios are used, so any pressure unit serves.
#include <array>
#include <filesystem>

namespace orvik {

using TablicaCisnien = std::array<double, 55>;

inline constexpr int NajnizszaTemperaturaTablicy = -24;
inline constexpr int NajwyzszaTemperaturaTablicy = 30;

// The pressure at t °C, straight between the whole degrees. A temperature outside the table reads
// the nearest end of it: nothing is ever read beyond the 55 elements.
double CisnienieNasycenia(const TablicaCisnien& tablica, double t);

// Reads the file's doubles into elements 0, 1, ... up to the end of the file, at most 55; further
// records and a trailing partial one are left alone, as are the elements the file does not reach.
// A missing file (or one that is no regular file) raises EInOutError with the message
// "Błąd - brak pliku ciśnień "cis.dta"!", an unreadable one the input/output message; the table
// then keeps its contents.
void WczytajTabliceCisnien(const std::filesystem::path& plik, TablicaCisnien& tablica);

} // namespace orvik
