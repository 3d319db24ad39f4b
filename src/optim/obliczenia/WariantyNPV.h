#pragma once
// Insulation of an opaque partition by net present value: the thickness where the discounted heat
// saving of one more centimetre equals its material cost, rounded to whole centimetres, shown
// among 14 neighbouring thicknesses with their NPV. No legal U maximum applies.
#include "calc/DaneObliczen.h"
#include "calc/PolaOkna.h"
#include "optim/obliczenia/ParametryOptymalizacji.h"
#include "optim/obliczenia/StronyWynikow.h"

#include <cstdint>

namespace orvik {

// D = Σ (1 + g/100)^i / (1 + r/100)^i for i = 1 .. n, summed in single precision: the present
// value of 1 zł a year growing at g % and discounted at r %. 0 for n < 1.
float SumaDyskontowa(const TParametryEkonomiczne& e, std::int32_t lata);

// NPV [zł/m²] of t cm of insulation at the heat price c [zł/GJ], the degree days sd of the
// partition's tw and the discount sum D of its years (SumaDyskontowa), from the unrounded U after.
float ObliczNPV(const TParametryDociepleniaNPV& p, std::int64_t t, float c, float u0, float sd, float dyskonto);

// The optimal thickness [m]: λ·√(Sd·8,64·10⁻⁵·c·D / λ / M) − λ/U0, where one more centimetre
// saves as much discounted heat as its material costs. A negative radicand raises EInvalidOp;
// M, λ or U0 of 0 a division error.
float ObliczGruboscOptymalna(const TParametryDociepleniaNPV& p, float c, float u0, float sd, float dyskonto);

// Where the optimum lands in the grid: d, the optimum in whole cm (a half to even), the first
// thickness shown (d − 7, at least 1) and the row of d (row 0 when d is below 1). An optimum whose
// centimetres exceed 32 bits raises EInvalidOp.
struct UkladWariantowNPV {
    std::int64_t grubosc;
    std::int64_t pierwszaGrubosc;
    int wybranyWiersz;
};
UkladWariantowNPV UkladWariantow(float gruboscOptymalna);

// Fills the result page on `okno` (the main window: its heating-mode radio group picks the unit
// heat price of `dane`, its station grid gives the degree days).
void ObliczWariantyNPV(PolaOkna& okno, const TDaneObliczen& dane, const StronaWynikow& strona,
                       const TParametryEkonomiczne& e, const TParametryDociepleniaNPV& p, float u0);

} // namespace orvik
