#pragma once
// The order of sorted lists (station names, catalogues): the Polish alphabet, without regard to
// case, so "ćma" comes after "Cyprys" and before "Dąb".
#include <string_view>

namespace orvik {

// Negative, zero or positive as a sorts before, with or after b. Texts that differ only in case
// compare equal.
int ComparePolish(std::string_view a, std::string_view b);

} // namespace orvik
