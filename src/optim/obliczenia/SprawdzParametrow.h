#pragma once
// Whether the texts of one partition's input page can become its record: the core of the input
// window's checks before it optimises. Each field must hold a number within its quantity's range
// (Zakresy.h), in page order, and the first field that fails is named; the window reports the
// partition, not the field.
#include "optim/obliczenia/ParametryOptymalizacji.h"
#include "platform/base/Zakresy.h"

#include <optional>

namespace orvik {

enum class PoleParametrow {
    Cena,
    Lambda,
    Tw,
    Tz,
    LiczbaLat,
    KosztStaly,
    KosztMaterialu,
    AWariantu,
    CenaWariantu,
    UWariantu,
    AIstniejacegoOkna,
    DlugoscSzczelin,
    StopaDyskontowa,
    StopaWzrostuKosztow,
};

struct BlednePole {
    PoleParametrow pole;
    int kolumna = -1; // the grid column of a price or variant cell
    bool operator==(const BlednePole&) const = default;
};

// The field λ's name where a message names it.
inline constexpr const char* NazwaPolaLambdy = "Współczynnik przewodzenia ciepła λ";

// SPBT: the 14 prices, λ, then tw and tz as whole numbers.
std::optional<BlednePole> SprawdzPrzegrodeSPBT(const TekstyPrzegrody& teksty);

// NPV: λ, tw, the years (whole), the fixed and the material cost.
std::optional<BlednePole> SprawdzPrzegrodeNPV(const TekstyPrzegrody& teksty);

// A window row, the same under both criteria: each variant column whose three cells are not all
// empty must hold three reals (a, price, U); then a0, l0, tw and tz.
std::optional<BlednePole> SprawdzOkno(const TekstyOkna& teksty);

// The discount rate and the growth rate, both reals.
std::optional<BlednePole> SprawdzParametryEkonomiczne(const TekstyEkonomiczne& teksty);

} // namespace orvik
