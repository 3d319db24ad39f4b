#pragma once
// The air-exchange analysis's calculation: per window its joint length, air stream, air-change
// rate and area, per room their sums and the window-to-floor ratio, and for the building the
// total air stream and change rate. Every value is written with one decimal and read back from
// that text before the next step uses it, so the results follow the figures shown.
#include "auxiliary/dane/TabelaTekstow.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvik {

// The rooms table: Lp, name, floor area A, height H, number of windows and doors w.
// The data table: one row per window or door, the rooms' rows in room order; a, h, c in columns
// 3 to 5, a0 and ΔP in 6 and 7. Rows are matched to rooms by position only.
// Fills the results table from row 0: for each room with windows one row per window and a
// "RAZEM" row. A bad number, a zero volume or a negative ΔP raises (EConvertError, EZeroDivide,
// EInvalidOp) with the table filled so far.
void ObliczWymiane(const TTabela& pomieszczenia, int liczbaPomieszczen, const TTabela& dane, TTabela& wyniki);

// The windows and doors of the first n rooms: a count that is no whole number or below 1 has none.
std::int64_t LiczbaOkien(const TTabela& pomieszczenia, int n);

// A cell the analysis cannot take, no number or one outside its quantity's range (Zakresy.h): its
// column and row.
struct BlednaKomorka {
    int kolumna = 0;
    int wiersz = 0;
};

// The rooms table's rows 0 .. liczbaPomieszczen - 1 in order, cell by cell: Lp a whole number,
// the floor area, the height and with them the volume, which the rates are divided by, and the
// number of windows and doors a whole number not below 0.
std::optional<BlednaKomorka> SprawdzPomieszczenia(const TTabela& pomieszczenia, int liczbaPomieszczen);

// The data table's rows 0 .. okna - 1: a, h and c of each opening as dimensions (a and h above
// zero), a0 and ΔP within their ranges; a row missing from the table is empty.
std::optional<BlednaKomorka> SprawdzDaneOkien(const TTabela& dane, std::int64_t okna);

// Columns 6 and 7 of the data table, and the common entries that fill them.
enum class WielkoscOkna { WspolczynnikPrzeplywu, RoznicaCisnien };
// Whether the text is a number of the quantity's range.
bool WartoscOkna(WielkoscOkna wielkosc, const std::string& tekst);

struct TPodsumowanieWymiany {
    float wymianaLaczna = 0; // m³/h
    std::string zdanie;
};

// Whether the results are ones a building can have: every room's air stream and the building's
// within the range of air streams, every room's air-change rate within its range.
bool WynikiWZakresie(const TTabela& podsumowanie, int liczbaPomieszczen, float wymianaLaczna);

// Fills the summary table, one row per room and the "ŁĄCZNIE" row, from the results table; a
// room without windows has its area and volume and empty air columns. Raises as above.
TPodsumowanieWymiany PodsumujWyniki(const TTabela& pomieszczenia, int liczbaPomieszczen, const TTabela& wyniki,
                                    TTabela& podsumowanie);

} // namespace orvik
