#pragma once
// Where the optimisation slots' blocks lie in the project record: each slot has a result block
// (its page on the main window) and a parameter block (its page on the optimisation window). The
// blocks of each sort follow one another in the record's own slot order, which is not the order
// of the pages.
#include "calc/PrzegrodyDoOptymalizacji.h"

#include <array>
#include <cstddef>

namespace orvik {

inline constexpr std::size_t RozmiarBlokuWynikowPrzegrody = 1140;
inline constexpr std::size_t RozmiarBlokuWynikowOkna = 1100;
inline constexpr std::size_t RozmiarBlokuParametrowPrzegrody = 248;
inline constexpr std::size_t RozmiarBlokuParametrowOkna = 491;

// The record offsets of the first blocks and the ends of the last.
inline constexpr std::size_t PoczatekWynikowPrzegrod = 11632;
inline constexpr std::size_t KoniecWynikowPrzegrod = 68492;
inline constexpr std::size_t PoczatekParametrowPrzegrod = 68570;
inline constexpr std::size_t KoniecParametrowPrzegrod = 88994;

struct BlokiPrzegrody {
    std::size_t wyniki;           // record offset of the result block
    std::size_t rozmiarWynikow;
    std::size_t parametry;        // record offset of the parameter block
    std::size_t rozmiarParametrow;
};

// The slots in the order of the record's blocks: walls 1-8, roof 1, basement ceiling 1, the floor,
// basement wall 1, the passage ceiling, window row 1, roofs 2-4, basement ceiling 2, basement
// walls 2-3, window rows 2-32.
const std::array<const TPrzegrodaDoOptymalizacji*, LiczbaSlotow>& PrzegrodyWKolejnosciPliku();

const BlokiPrzegrody& Bloki(const TPrzegrodaDoOptymalizacji& slot);

} // namespace orvik
