#pragma once
// A catalogue's list shows the names of its records, each entry keeping its record's number.
// Another copy of the program may rewrite the file between the listing and a pick or a deletion:
// the record at that number is then taken only while it is still the listed one.
#include "platform/base/RecordBuffer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

// Record `numer` of a file's records when it is sound and carries the listed name; none when the
// file has changed under the list. `Rekord` reads itself with poprawny, odczytaj and its nazwa.
template <class Rekord>
std::optional<Rekord> RekordZListy(const std::vector<RecordBuffer>& rekordy, std::int64_t numer, const std::string& nazwa)
{
    if (numer < 0 || static_cast<std::uint64_t>(numer) >= rekordy.size()) return std::nullopt;
    const RecordBuffer& rekord = rekordy[static_cast<std::size_t>(numer)];
    if (!Rekord::poprawny(rekord)) return std::nullopt;
    Rekord odczytany = Rekord::odczytaj(rekord);
    if (odczytany.nazwa != nazwa) return std::nullopt;
    return odczytany;
}

} // namespace orvik
