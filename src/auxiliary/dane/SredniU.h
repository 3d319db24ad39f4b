#pragma once
// The area-weighted mean U of a partition made of parts: ΣF·U / ΣF.
#include <string>
#include <vector>

namespace orvik {

struct CzescPrzegrody {
    std::string f; // area [m²] as typed
    std::string u; // U [W/(m²·K)] as typed
};

// The mean as the calculator shows it, "0.00". A field that is no number counts as 0; each value
// is held as a 32-bit float and the sums in extended precision. With ΣF = 0 (every area empty,
// or areas cancelling out) the mean reads "0,00", as it does when it leaves the 32-bit range.
std::string SredniU(const std::vector<CzescPrzegrody>& czesci);

} // namespace orvik
