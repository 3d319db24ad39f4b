#pragma once
// The partition kinds of the U-value calculator's "Rodzaj przegrody", in the list's order: the
// surface resistances a kind fills in and the ground dimensions that give its Rg, if any.
#include <array>
#include <optional>

namespace orvik {

// What gives a kind's Rg: nothing (its default, or what the user types), B and Z of a zone II
// floor, or H of a wall against the ground.
enum class WymiaryGruntu { Brak, BZ, H };

struct RodzajPrzegrodyU {
    const char* nazwa;
    const char* rsi; // Rsi, or Rg of a kind on the ground; empty where its dimensions give it
    const char* rse;
    bool grunt;
    WymiaryGruntu wymiary;
};

inline constexpr std::array<RodzajPrzegrodyU, 10> RodzajePrzegrodU = {{
    {"Dach / stropodach", "0,10", "0,04", false, WymiaryGruntu::Brak},
    {"Podłoga na gruncie - I strefa", "0,50", "0", true, WymiaryGruntu::Brak},
    {"Podłoga na gruncie - II strefa", "", "0", true, WymiaryGruntu::BZ},
    {"Strop przy przepływie ciepła z góry do dołu", "0,17", "0,17", false, WymiaryGruntu::Brak},
    {"Strop przy przepływie ciepła z dołu do góry", "0,10", "0,10", false, WymiaryGruntu::Brak},
    {"Strop nad przejazdem", "0,17", "0,04", false, WymiaryGruntu::Brak},
    {"Strop nad nieogrzewanym poddaszem", "0,10", "0,10", false, WymiaryGruntu::Brak},
    {"Ściana zewnętrzna przy gruncie", "", "0", true, WymiaryGruntu::H},
    {"Ściana wewnętrzna", "0,13", "0,13", false, WymiaryGruntu::Brak},
    {"Ściana zewnętrzna", "0,13", "0,04", false, WymiaryGruntu::Brak},
}};

// The kind of an item of the list; nothing for no item (-1) or one the list does not have.
inline std::optional<RodzajPrzegrodyU> RodzajPrzegrodyUListy(int indeks)
{
    if (indeks < 0 || indeks >= static_cast<int>(RodzajePrzegrodU.size())) return std::nullopt;
    return RodzajePrzegrodU[static_cast<std::size_t>(indeks)];
}

// What gives the Rg of the kind of an item: nothing for no kind.
inline WymiaryGruntu WymiaryGruntuListy(int indeks)
{
    const std::optional<RodzajPrzegrodyU> rodzaj = RodzajPrzegrodyUListy(indeks);
    return rodzaj ? rodzaj->wymiary : WymiaryGruntu::Brak;
}

} // namespace orvik
