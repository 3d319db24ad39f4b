#pragma once
// What the comparison's steps share: a field's shown number, and the change and saving outputs,
// which show "0" when they cannot be computed.
#include "calc/PolaOkna.h"

#include <functional>
#include <string>
#include <string_view>

namespace orvik {

// The number a field shows; a text that does not convert raises EConvertError.
double Pokazana(const PolaOkna& okno, NazwaPola pole);
double PokazanaKomorka(const PolaOkna& okno, NazwaSiatki siatka, int kolumna, int wiersz);

// The text of a computed change or saving: the value with the pattern, or "0" when the value
// cannot be computed (a shown value that does not convert, a division by zero).
std::string TekstStrzezony(std::string_view wzorzec, const std::function<double()>& wartosc);

// 100 − 100 · po / przed: the change in per cent.
double Zmiana(double po, double przed);

} // namespace orvik
