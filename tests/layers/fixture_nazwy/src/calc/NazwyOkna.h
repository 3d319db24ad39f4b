// A window's names, and a calculation that misspells none but still writes them as text.
#pragma once
#include "platform/base/NazwaKontrolki.h"

namespace orvik::okno {
ORVIK_KONTROLKA(Edycja, Edit7);
ORVIK_KONTROLKA(PozycjaMenu, Dokladna);
} // namespace orvik::okno
