#pragma once
// Unit heat price of district heating in the standard heating season, Edit96 [zł/GJ]: the
// fixed monthly charges spread over the season's degree days plus the variable charges. It reads
// every input from the window each time, the station grid StringGrid1 included, so the window
// calls it whenever a tariff field, a design temperature or any station cell changes and the
// price never stays computed from earlier data.
#include "calc/NazwyOknaGlownego.h"
#include "calc/PolaOkna.h"

#include <array>
#include <functional>
#include <string_view>

namespace orvik {

// The tariff fields in order: power charge, subscription, variable heat charge, transmission
// charge, variable transmission charge.
inline constexpr std::array<NazwaEdycji, 5> PolaTaryfyCieplowni{velu1::Edit89, velu1::Edit90, velu1::Edit91, velu1::Edit92, velu1::Edit93};

// The window's weather-station check: tells the user what is wrong with the station itself and
// says whether the grid may be used.
using SprawdzenieStacji = std::function<bool()>;

// velu1::Edit96 := (power + transmission + subscription) · Δt / (7,2 · Sd) + variable charges, "0.00",
// with Δt = velu1::Edit83 − velu1::ComboBox1 and Sd the degree days at velu1::Edit83. Empty when a field is
// empty or the station check fails (the check runs only when all fields are filled); "błąd"
// when a text does not convert. Any other failure (Sd 0: EZeroDivide or EInvalidOp) empties
// velu1::Edit96 and reaches the caller.
void ObliczCeneCieplowni(PolaOkna& pola, const SprawdzenieStacji& sprawdzDaneStacji);

} // namespace orvik
