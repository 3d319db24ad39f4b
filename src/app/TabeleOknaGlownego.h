#pragma once
// The tables the main window is built from, all of them: what reads the window's controls from
// their declarations goes through every one.
#include "platform/ui/Formularz.h"

#include <vector>

namespace orvik {

// In the order the window builds them: the data tabs, E, Q, the optimisation, then the assessment
// tab and its three pages.
const std::vector<const TabelaFormy*>& TabeleOknaGlownego();

} // namespace orvik
