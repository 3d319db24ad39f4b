#pragma once
// The six fuel windows of a local boiler house share one layout: a table of heat prices by the
// size of the boiler house, and how to fill the cost fields from it.
#include "platform/ui/Formularz.h"

#include <array>
#include <string>

namespace orvik {

struct CenyPaliwa {
    // Per unit of fuel, as the table's heading shows it ("m³") and as the instructions write it ("m^3").
    std::string jednostkaWNaglowku;
    std::string jednostkaWTekscie;
    // One per size of boiler house, smallest first.
    std::array<std::string, 5> zaGJ;
    std::array<std::string, 5> zaJednostke;
};

// The window's texts with these prices, kept by the window (a static): the form keeps its table.
TabelaFormy TabelaKosztowPaliwa(const CenyPaliwa& ceny);
void ZbudujOknoKosztowPaliwa(TForm& okno, const TabelaFormy& tabela);

} // namespace orvik
