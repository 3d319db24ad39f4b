#pragma once
// The air-exchange analysis's calculation: per window its joint length, air stream, air-change
// rate and area, per room their sums and the window-to-floor ratio, and for the building the
// total air stream and change rate. Every value is written with one decimal and read back from
// that text before the next step uses it, so the results follow the figures shown.
#include "auxiliary/dane/TabelaTekstow.h"

#include <string>

namespace orvik {

// The rooms table: Lp, name, floor area A, height H, number of windows and doors w.
// The data table: one row per window or door, the rooms' rows in room order; a, h, c in columns
// 3 to 5, a0 and ΔP in 6 and 7. Rows are matched to rooms by position only.
// Fills the results table from row 0: for each room with windows one row per window and a
// "RAZEM" row. A bad number, a zero volume or a negative ΔP raises (EConvertError, EZeroDivide,
// EInvalidOp) with the table filled so far.
void ObliczWymiane(const TTabela& pomieszczenia, int liczbaPomieszczen, const TTabela& dane, TTabela& wyniki);

struct TPodsumowanieWymiany {
    float wymianaLaczna = 0; // m³/h
    std::string zdanie;
};

// Fills the summary table, one row per room and the "ŁĄCZNIE" row, from the results table; a
// room without windows has its area and volume and empty air columns. Raises as above.
TPodsumowanieWymiany PodsumujWyniki(const TTabela& pomieszczenia, int liczbaPomieszczen, const TTabela& wyniki,
                                    TTabela& podsumowanie);

} // namespace orvik
