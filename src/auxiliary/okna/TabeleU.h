#pragma once
// The U-value windows: typical constructions and their heat transfer coefficients, existing ones
// on the left and new ones on the right.
#include "auxiliary/okna/OknoInformacji.h"

#include <string>
#include <vector>

namespace orvik {

struct PrzegrodaU {
    std::string opis;
    std::string u;
};

// The tables ("Przegroda istniejąca" only when there are existing constructions) as flows 0 and 1 of
// the window, side by side; texts added as a further flow stand under them.
TabelaFormy TabeleU(const std::vector<PrzegrodaU>& istniejace, const std::vector<PrzegrodaU>& nowe);
// Where the tables end on the right: the window's width without its margin.
int PrawaKrawedzTabelU(const TabelaFormy& tabela);

} // namespace orvik
