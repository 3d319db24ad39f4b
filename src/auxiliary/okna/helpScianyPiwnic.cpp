#include "auxiliary/okna/helpScianyPiwnic.h"

#include "auxiliary/okna/TabeleU.h"

namespace orvik {

TForm43* Form43 = nullptr;

namespace {

const std::vector<PrzegrodaU> nowe = {
    {"Ściana piwnicy (ti >16°C)", "0,3"},
    {"Ściana piwnicy (ti <16°C)", "0,5"},
    {"Ściana piwnicy klasy energetycznej D", "0,3 - 0,251"},
    {"Ściana piwnicy klasy energetycznej C", "0,25 - 0,201"},
    {"Ściana piwnicy klasy energetycznej B", "0,2 - 0,151"},
    {"Ściana piwnicy klasy energetycznej A", "0,15 - 0,101"},
    {"Ściana piwnicy do budynku pasywnego", "< 0,1"},
};

} // namespace

TForm43::TForm43() : TForm("Form43")
{
    PrzygotujOknoInformacji(*this, "PALU - współczynnik przenikania ciepła U - ściany piwnic");
    static const TabelaFormy tabela = TabeleU({}, nowe);
    ZbudujTeksty(*this, tabela, PrawaKrawedzTabelU(tabela));
}

} // namespace orvik
