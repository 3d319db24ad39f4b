#pragma once
// Where each text of the calculation-input snapshot comes from: the main-window control whose
// text OBLICZ copies into it. The project record stores the same texts from the same controls.
#include "calc/DaneObliczen.h"
#include "platform/base/NazwaKontrolki.h"

#include <map>
#include <string>

namespace orvik {

// Keys point into `dane`. The reserved fields (orientations, descriptions, station grid) and the
// bytes have no entry.
std::map<const std::string*, NazwaPola> ZrodlaTekstowDanychObliczen(const TDaneObliczen& dane);

} // namespace orvik
