#pragma once
// The order of Polish words as the user expects it: case ignored, letters with diacritics in
// their place in the alphabet ("Cyprys" < "ćma" < "Dąb"), not after "z" as in byte order.
#include <string>

namespace orvik {

// Negative, zero or positive as a sorts before, with or after b. UTF-8 texts.
int ComparePolishText(const std::string& a, const std::string& b);

} // namespace orvik
