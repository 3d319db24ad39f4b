#pragma once
// The values a building can have: one range per physical quantity, the same whether a value was
// typed, opened from a file or sent from another window. The calculation that would use a value
// refuses it by the field's name when it lies outside, and a value sent into a window is weighed
// where it lands, so that no negative, zero divisor, NaN, infinity or absurd value reaches a
// calculation; a file opens with its values as stored. The bounds are wide on purpose: no real
// building lies outside them; each says which physical limit it comes from, and a bound that
// follows from others is written from them.
#include "platform/base/NazwaKontrolki.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// Both bounds included. A quantity that is divided by has a lower bound above zero: the least value
// a real one can have, so that neither its zero nor a tiny fraction of it blows the quotient up.
// NaN lies in no range.
struct Zakres {
    double najmniejsza;
    double najwieksza;

    constexpr bool obejmuje(double wartosc) const noexcept
    {
        return wartosc >= najmniejsza && wartosc <= najwieksza;
    }
};

// Thermal conductivity λ [W/(m·K)]: the best vacuum insulation panels reach about 0,002, copper
// about 400; nothing a partition is built of conducts better than 1000 or worse than 0,001.
inline constexpr Zakres ZakresLambda{0.001, 1000};
// Thickness of a layer [m]: the thinnest layer anyone enters, a foil or a coat, is some tens of
// micrometres; no wall or ground layer is thicker than 10 m. An air layer's λ is its thickness over
// its resistance, so zero is refused.
inline constexpr Zakres ZakresGrubosci{1e-5, 10};
// Thermal resistance of a surface, a layer or a ground zone [m²·K/W]: the surface resistances are
// 0,04 to 0,17, ground zones a few units; 100 is far beyond any (it is the R of 4 m of the best
// insulation). Zero is possible (a surface in contact with the ground).
inline constexpr Zakres ZakresOporu{0, 100};
inline constexpr Zakres ZakresRsi = ZakresOporu;
inline constexpr Zakres ZakresRse = ZakresOporu;
// Heat transfer coefficient U [W/(m²·K)]: the surface resistances alone keep any partition below
// about 1 / (0,10 + 0,04) ≈ 7; 50 leaves room for any correction. Zero: a partition not there.
inline constexpr Zakres ZakresU{0, 50};
// Total solar energy transmittance of glazing TR: a fraction of the radiation.
inline constexpr Zakres ZakresTR{0, 1};
// An area [m²]: the largest buildings have about 2 million m² of floor; 10 million bounds any
// partition, any heated floor and any sum of them. Zero: a partition not there.
inline constexpr Zakres ZakresPowierzchni{0, 1e7};
// The heated floor area [m²], which costs per m² are divided by: no heated building is smaller
// than a square metre.
inline constexpr Zakres ZakresPowierzchniOgrzewanej{1, ZakresPowierzchni.najwieksza};
// A length, height or width [m]: no building is longer than 10 km.
inline constexpr Zakres ZakresWymiaru{0, 1e4};
// A count of flats, occupants, rooms, openings or fasteners: no building holds a million.
inline constexpr Zakres ZakresLiczby{0, 1e6};
// A volume [m³]: the largest buildings enclose about 13 million m³; 100 million bounds any.
inline constexpr Zakres ZakresKubatury{0, 1e8};
// The heated volume [m³], which E and A/V are divided by: no heated building is smaller than a
// cubic metre.
inline constexpr Zakres ZakresKubaturyOgrzewanej{1, ZakresKubatury.najwieksza};
// An air stream [m³/h], of a room or a whole building: the largest volume changed ten times an
// hour, as a hall, a kitchen or a pool hall is ventilated, so no volume a building can have is
// refused its ventilation.
inline constexpr Zakres ZakresStrumieniaPowietrza{0, ZakresKubatury.najwieksza * 10};
// The volume of the heated rooms [m³] that the ventilation multiplies by their air changes an
// hour: the air-exchange analysis sends its whole air stream there with one change an hour, so it
// takes any air stream.
inline constexpr Zakres ZakresKubaturyPomieszczen = ZakresStrumieniaPowietrza;
// The joint air-flow coefficient a0 of a window [m³/(m·h·daPa^(2/3))]: the leakiest old windows
// reach about 4, an open slit some tens.
inline constexpr Zakres ZakresWspolczynnikaPrzeplywu{0, 100};
// A pressure difference across a window [daPa]: the stack effect of the tallest building and the
// gust of a hurricane stay below 500 daPa.
inline constexpr Zakres ZakresRoznicyCisnien{0, 1000};
// Air changes an hour [1/h]: clean rooms reach about 600.
inline constexpr Zakres ZakresKrotnosciWymian{0, 1000};
// The design temperature of the outside air [°C]: the coldest inhabited places design for about
// -55 °C, the hottest air measured is under 57 °C.
inline constexpr Zakres ZakresTemperaturyZewnetrznej{-60, 60};
// A design temperature of a space, inside a room or on either side of a partition [°C]: a cold
// store is kept above the outside air's lower bound, saunas and drying rooms up to 100 °C.
inline constexpr Zakres ZakresTemperaturyObliczeniowej{ZakresTemperaturyZewnetrznej.najmniejsza, 100};
// A station's monthly mean air temperature [°C]: every inhabited place lies within it (the
// coldest January means are about -46 °C), and the degree days computed from it stay far from
// any overflow.
inline constexpr Zakres ZakresTemperaturyMiesiecznej{-50, 50};
// Heating days of one month.
inline constexpr Zakres ZakresDniOgrzewaniaWMiesiacu{0, 31};
// Mean precipitation of a heating season [mm/day]: the wettest day ever measured brought under
// 2 m of rain.
inline constexpr Zakres ZakresOpaduDobowego{0, 2000};
// An internal heat gain [W] per occupant or flat: a person gives about 100 W, cooking a few kW.
inline constexpr Zakres ZakresZyskuCiepla{0, 1e5};
// Internal gains as a share of the standard's [%]: ten times the standard is past any building.
inline constexpr Zakres ZakresZyskowProcentowych{0, 1000};
// A correction coefficient of the detailed method (Cr, Cm, Cw): a factor about 1.
inline constexpr Zakres ZakresWspolczynnikaKorekcyjnego{0, 10};
// A unit price [zł per GJ, kWh, m³, kg, ...]: a million bounds any price of heat or fuel.
inline constexpr Zakres ZakresCeny{0, 1e6};
// The price of insulation material delivered to the site [zł/m³], which the optimal thickness is
// divided by: nothing delivered costs less than a grosz a cubic metre.
inline constexpr Zakres ZakresCenyMaterialu{0.01, ZakresCeny.najwieksza};
// A rate a year [%]: a discount rate, or the growth of heat prices above the fall of money's
// value. At -100 % the discount divides by zero; no audit reckons outside -50 % to 100 %.
inline constexpr Zakres ZakresStopyProcentowej{-50, 100};
// The years an investment is used: at least one, and the discount sum runs once a year; no
// insulation or window is reckoned over more than a century.
inline constexpr Zakres ZakresLatUzytkowania{1, 100};

// A text in Polish notation (Numbers.h) that holds a number within the range: false, and `wartosc`
// untouched, for a text that is no number and for a number outside it.
bool TryLiczbaWZakresie(std::string_view tekst, const Zakres& zakres, double& wartosc);
std::optional<double> LiczbaWZakresie(std::string_view tekst, const Zakres& zakres);
// The same for a real as a 32-bit float holds it (TryStrToSingle), compared in that precision.
bool TryPojedynczaWZakresie(std::string_view tekst, const Zakres& zakres, float& wartosc);
// The same for a whole number of 32 bits.
bool TryCalkowitaWZakresie(std::string_view tekst, const Zakres& zakres, std::int32_t& wartosc);

// The text of the field `pole` as a number within the range; otherwise EFieldConvertError naming
// the field, as a text that is no number raises.
double PoleWZakresie(std::string_view tekst, const Zakres& zakres, NazwaPola pole);

// The message for a value a field cannot hold, the field named between quotation marks.
std::string KomunikatBlednejWartosci(std::string_view nazwaPola);

// A field's range and its name in that message: what a window checks a value against that it is
// sent for the field.
struct ZakresPola {
    Zakres zakres;
    std::string nazwa;
};

} // namespace orvik
