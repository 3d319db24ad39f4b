#pragma once
// A project file read without windows: which layout its size names, and for the current layout
// the record read and checked before any control is touched, so a file that cannot be loaded
// leaves the open project as it was.
#include "platform/base/Errors.h"
#include "project/KodekProjektu.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace orvik {

// A file that does not hold a loadable project of the current layout: missing, not a regular
// file, too short, unreadable, or with a stored value no control accepts.
class EPlikProjektu : public Error {
public:
    using Error::Error;
};

enum class UkladProjektu {
    Biezacy,  // 92500 bytes, and every size that is not an older layout's
    Starszy,  // 26804, 28772, 49492, 49580 or 91772 bytes
};

// The size of a regular file (a symbolic link to one counts); none for a missing name, a folder,
// a pipe, a device or a socket, which are never opened.
std::optional<std::uintmax_t> RozmiarPlikuProjektu(const std::string& nazwa);

// A file that has no size takes the current layout, which then fails to read it.
UkladProjektu UkladDlaRozmiaru(std::optional<std::uintmax_t> rozmiar);

// Exactly the first RozmiarProjektu bytes, read-only; raises EPlikProjektu.
RecordBuffer CzytajRekordProjektu(const std::string& nazwa);

// Raises EPlikProjektu when a stored value would be refused by its control: a chosen variant's
// row outside the 14 rows of its table.
void SprawdzWartosciProjektu(const WartosciProjektu& wartosci);

// Read, decoded and checked.
WartosciProjektu WczytajWartosciProjektu(const std::string& nazwa);

namespace detail {
// How the file is opened (as ::open does); tests stand in for a file the user may not read,
// which root can read all the same.
RecordBuffer CzytajRekordProjektu(const std::string& nazwa, const std::function<int(const char*, int)>& otworz);
} // namespace detail

} // namespace orvik
