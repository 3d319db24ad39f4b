#pragma once
// Sheet names are looked up as the spreadsheet applications do: regardless of letter case, also
// of Polish letters ("ZAŁ_W1" finds "zał_w1").
#include <string>

namespace orvik {

bool SameSheetName(const std::string& a, const std::string& b);

} // namespace orvik
