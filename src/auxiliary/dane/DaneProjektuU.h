#pragma once
// A U-value project's inputs to the calculation, as the calculator's window would hold them once
// it has been opened, and the test a project must pass to be opened: no value a building cannot
// have, and a result that is computed again rather than taken from the file.
#include "auxiliary/dane/ProjektU.h"
#include "auxiliary/dane/TablicaCisnien.h"
#include "auxiliary/dane/WspolczynnikU.h"

#include <optional>

namespace orvik {

// The inputs in the working conditions the project was saved with, or, `inneWarunki`, with its two
// conductivities of each layer exchanged, as choosing the other conditions does.
DaneU DaneUProjektu(const TProjektU& projekt, bool inneWarunki = false);

// The first value of the project no building can have: a field the calculation reads in either
// working conditions, a ground dimension B, Z or H, or the U the project's inputs give. Nothing
// when the project holds none; texts that are no number are left to "OBLICZ U", as when typed.
std::optional<BladDanychU> WartoscProjektuPozaZakresem(const TProjektU& projekt, const TablicaCisnien& cisnienia);

} // namespace orvik
