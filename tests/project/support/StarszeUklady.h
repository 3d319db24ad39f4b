#pragma once
// The older project layouts written by the tests from a current record: each layout's stretches
// (old first byte, current first byte, length) as published, kept apart from the program's maps.
// Every byte no reader reads is set to a filler, so a reader that takes one shows it.
#include "WzorzecRekordu.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvik::wzorzec {

struct Odcinek {
    std::size_t stary, biezacy, dlugosc;
};

struct StaryUklad {
    std::string nazwa;
    std::size_t rozmiar;
    std::vector<Odcinek> odcinki;
    bool wersja1; // 1.0 or 1.2: the fuel byte is not a copy, the result blocks are not read
};

// 91772, 49492, 49580, 1.0, 1.2.
const std::vector<StaryUklad>& StareUklady();
const StaryUklad& StaryUkladNazwany(const std::string& nazwa);

// Whether a reader of the layout takes the current record's field from its file.
bool Czyta(const StaryUklad& uklad, const Pole& pole);

// The layout's file holding the current record's read fields; the versions 1 get the fuel byte
// given (the tagged record's fuel index means nothing to them).
std::vector<std::uint8_t> DoUkladu(const StaryUklad& uklad, const std::vector<std::uint8_t>& rekord,
                                   std::uint8_t wypelnienie = 0xEE, std::uint8_t paliwo1 = 1);

// The old offset of a current one the layout holds.
std::size_t StaryOffset(const StaryUklad& uklad, std::size_t biezacy);

} // namespace orvik::wzorzec
