#pragma once
// The estimator's knowledge of typical buildings: which building types each of its nine pictures
// stands for, and the share of six partitions in a building's heated floor area or volume.
#include <array>
#include <string>
#include <vector>

namespace orvik {

inline constexpr int LiczbaObrazkowBudynkow = 9;
inline constexpr int LiczbaTypowBudynkow = 21;
inline constexpr int LiczbaPrzegrodSzacowanych = 6; // gable and longitudinal walls, entrance doors, windows, roof, basement ceiling

// The figure the shares relate to, in the order of the window's "Wskaźnik" items.
enum class Wskaznik { Powierzchniowy = 0, Kubaturowy = 1 };

struct TypBudynkuNaLiscie {
    std::string nazwa;
    int typBudynku;
};

struct ObrazekBudynkow {
    std::string podpowiedz;
    std::vector<TypBudynkuNaLiscie> typy; // the list's items, in order
};

// Pictures 1..9 at indexes 0..8.
const std::array<ObrazekBudynkow, LiczbaObrazkowBudynkow>& ObrazkiBudynkow();

// The type index of a list item of a picture (1..9); -1 when no item is chosen.
int TypBudynku(int obrazek, int pozycja);

// Per cent: m² of the partition per 100 m² of heated floor area (floor-area based) or per
// 100 m³ of heated volume. Type -1 (none chosen) has every share 0.
double UdzialPrzegrody(int typBudynku, int przegroda, Wskaznik wskaznik);

// The six areas as the window shows them: base figure x share / 100 with one decimal, or "0" in
// all six when the base figure is no number (or so large that an area is no number).
std::array<std::string, LiczbaPrzegrodSzacowanych> ObliczPowierzchnie(const std::string& podstawa, int typBudynku,
                                                                      Wskaznik wskaznik);

} // namespace orvik
