#pragma once
// The numeric inputs of the partition optimisation: what the optimisation input window gathers
// from its pages and the optimisation reads. The window's texts become numbers here, once per run
// of its optimise command; the records live only in memory.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvik {

// Insulation thicknesses of an SPBT price list (6 to 19 cm), variants of a window row.
inline constexpr std::size_t LiczbaWariantow = 14;

struct TParametryDociepleniaSPBT {
    float lambdaDocieplenia = 0;                         // λ [W/(m·K)]
    std::array<float, LiczbaWariantow> cenyDocieplenia{}; // [zł/m²], element i for 6 + i cm
    std::int32_t tw = 0;                                 // [°C]
    std::int32_t tz = 0;                                 // [°C]
};

struct TParametryDociepleniaNPV {
    float lambdaDocieplenia = 0; // λ [W/(m·K)]
    float kosztStaly = 0;        // work not depending on the thickness [zł/m²]
    float kosztMaterialu = 0;    // insulation delivered to the site [zł/m³]
    std::int32_t liczbaLat = 0;  // years the investment is used
    std::int32_t tw = 0;         // [°C]
};

struct TParametryWymianyOkna {
    float aIstniejacegoOkna = 0;                        // a0 [m³/(m·h·daPa^(2/3))]
    float dlugoscSzczelin = 0;                          // l0 [m]
    std::array<float, LiczbaWariantow> uWariantow{};    // [W/(m²·K)]
    std::array<float, LiczbaWariantow> aWariantow{};    // [m³/(m·h·daPa^(2/3))]
    std::array<float, LiczbaWariantow> cenyWariantow{}; // [zł/m²]
    std::int32_t tw = 0;                                // [°C]
    std::int32_t tz = 0;                                // [°C]
    // Variants 0 .. liczbaWariantow − 1 are the row's; the elements after them are zero.
    std::int32_t liczbaWariantow = 0;
};

struct TParametryEkonomiczne {
    float stopaDyskontowa = 0;     // [%] as typed: 8 stands for 8 %
    float stopaWzrostuKosztow = 0; // growth of the heating cost above the fall of money value [%]
};

// The texts of an opaque partition's input page, as the user left them.
struct TekstyPrzegrody {
    std::string lambda, tw;                      // both criteria
    std::array<std::string, LiczbaWariantow> ceny; // SPBT: price per thickness
    std::string tz;                              // SPBT
    std::string liczbaLat, kosztStaly, kosztMaterialu; // NPV
};

// The texts of a window or door row's input page; column i of the three grids is variant i.
struct TekstyOkna {
    std::string aIstniejacegoOkna, dlugoscSzczelin, tw, tz;
    std::array<std::string, LiczbaWariantow> u, a, ceny;
};

struct TekstyEkonomiczne {
    std::string stopaDyskontowa, stopaWzrostuKosztow;
};

// A variant column counts when all three of its cells hold text.
bool KolumnaWariantuWypelniona(const TekstyOkna& teksty, std::size_t kolumna);

// The records from the texts. A text that does not convert raises EConvertError and no record is
// made; the window's check refuses such texts first.
TParametryDociepleniaSPBT ParametryDociepleniaSPBT(const TekstyPrzegrody& teksty);
TParametryDociepleniaNPV ParametryDociepleniaNPV(const TekstyPrzegrody& teksty);
TParametryEkonomiczne ParametryEkonomiczne(const TekstyEkonomiczne& teksty);
// The filled columns become variants 0, 1, ... in column order, with their count; the rest stay
// zero, so an earlier run's longer list never shows through.
TParametryWymianyOkna ParametryWymianyOkna(const TekstyOkna& teksty);

} // namespace orvik
