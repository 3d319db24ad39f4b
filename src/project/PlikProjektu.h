#pragma once
// A project file read without windows: the layout its size names, the record read and checked
// before any control is touched, so a file that cannot be loaded leaves the open project as it was.
#include "platform/base/Errors.h"
#include "project/KodekProjektu.h"
#include "project/UkladyProjektu.h"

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

// A stored chosen row outside the 14 rows of its table.
class EWierszPozaTabela : public EPlikProjektu {
public:
    using EPlikProjektu::EPlikProjektu;
};

// The size of a regular file (a symbolic link to one counts); none for a missing name, a folder,
// a pipe, a device or a socket, which are never opened.
std::optional<std::uintmax_t> RozmiarPlikuProjektu(const std::string& nazwa);

// Exactly the first RozmiarProjektu bytes, read-only; raises EPlikProjektu.
RecordBuffer CzytajRekordProjektu(const std::string& nazwa);

// Raises EWierszPozaTabela when a stored value would be refused by its control: a chosen
// variant's row outside the 14 rows of its table. Absent fields are not looked at.
void SprawdzWartosciProjektu(const WartosciProjektu& wartosci);
void SprawdzWartosciProjektu(const ProjektOdczytany& projekt);

// A current-layout file read, decoded and checked.
WartosciProjektu WczytajWartosciProjektu(const std::string& nazwa);

// The file in a layout (the one its size names), read, decoded and checked. Every failure with the current
// layout is an EPlikProjektu. An older layout's file that cannot be read raises EInOutError with
// the file's name and the reason; a stored row outside its table raises EWierszPozaTabela.
ProjektOdczytany WczytajProjektZPliku(const std::string& nazwa, UkladProjektu uklad);

namespace detail {
// How the file is opened (as ::open does); tests stand in for a file the user may not read,
// which root can read all the same.
RecordBuffer CzytajRekordProjektu(const std::string& nazwa, const std::function<int(const char*, int)>& otworz);
// Exactly the first `rozmiar` bytes; raises EInOutError.
RecordBuffer CzytajRekord(const std::string& nazwa, std::size_t rozmiar,
                          const std::function<int(const char*, int)>& otworz);
} // namespace detail

} // namespace orvik
