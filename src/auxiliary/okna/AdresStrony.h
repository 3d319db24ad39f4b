#pragma once
// The vendors' web addresses: each vendor window reads its address from a one-line file in the
// program's directory, so a changed page needs no new program.
#include <string>

namespace orvik {

// The first line of the file; the built-in address when that line is empty or the file cannot
// be read. A line of blanks is not empty and is returned as it is.
std::string WczytajAdresZPliku(const std::string& sciezka, const std::string& adresWbudowany);

} // namespace orvik
