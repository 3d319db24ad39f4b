#pragma once
// An independent model of the project record for the tests: every field at its literal offset
// with the control it is taken from, built by loops of its own over the record's published
// tables. It never reads the program's field table or slot table, so the two check each other.
#include "OknaWPamieci.h"

#include "project/KodekProjektu.h"
#include "project/PolaProjektu.h"

#include <cstdint>
#include <vector>

namespace orvik::wzorzec {

struct Pole {
    std::size_t offset;
    TypPola typ;
    std::size_t n; // S n only
    Forma forma;
    std::string kontrolka;
    Wlasciwosc wlasciwosc;
    int kolumna = 0;
    int wiersz = 0;
};

// Ordered by offset.
const std::vector<Pole>& Pola();

// Gives every property a field reads a distinct value that fits the field: texts are the
// field's own offset in decimal; check marks and page bytes alternate; item indexes lie in range,
// some -1; current rows run through 0..13; two verdict labels are visible.
OknaWPamieci OknaTestowe();

// The value a field takes from the windows.
WartoscPola Wartosc(const OknaWPamieci& okna, const Pole& pole);

// The record as the published encodings lay it out.
std::vector<std::uint8_t> Rekord(const OknaWPamieci& okna);

} // namespace orvik::wzorzec
