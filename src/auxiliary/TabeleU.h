#pragma once
// The U-value windows: typical constructions and their heat transfer coefficients, existing ones
// on the left and new ones on the right.
#include "auxiliary/OknoInformacji.h"

#include <string>
#include <vector>

namespace orvik {

struct PrzegrodaU {
    std::string opis;
    std::string u;
};

// Places the tables ("Przegroda istniejąca" only when there are existing constructions) and
// returns the layout of the column under which further texts go: the whole window's width.
UkladEtykiet ZbudujTabeleU(TForm& okno, const std::vector<PrzegrodaU>& istniejace, const std::vector<PrzegrodaU>& nowe);

} // namespace orvik
