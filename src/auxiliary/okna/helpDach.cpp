#include "auxiliary/okna/helpDach.h"

#include "auxiliary/okna/TabeleU.h"

namespace orvik {

TForm26* Form26 = nullptr;

namespace {

const std::vector<PrzegrodaU> istniejace = {
    {"Strop drewniany na strychu nieogrzewanym", "1,08"},
    {"Stropodach wentylowany (wielka płyta)", "0,80"},
    {"Stropodach z lat 70-tych", "1,11"},
    {"Stropodach z lat 80-tych", "0,85"},
    {"Więźba dachowa (strych ogrzewany) z lat 70-tych", "1,20"},
    {"Więźba dachowa (strych ogrzewany) z lat 80-tych", "0,80"},
};

const std::vector<PrzegrodaU> nowe = {
    {"Dach spełniający aktualne wymagania prawne (ti >16°C )", "0,30"},
    {"Dach spełniający aktualne wymagania prawne (ti <16°C )", "0,50"},
    {"Dach klasy energetycznej D", "0,3 - 0,251"},
    {"Dach klasy energetycznej C", "0,25 - 0,201"},
    {"Dach klasy energetycznej B", "0,2 - 0,151"},
    {"Dach klasy energetycznej A", "0,15 - 0,101"},
    {"Dach spełniający standardy budynku pasywnego", "< 0,1"},
};

} // namespace

TForm26::TForm26() : TForm("Form26")
{
    PrzygotujOknoInformacji(*this, "ORVIK - współczynnik przenikania ciepła U - dach / stropdach / taras");
    static const TabelaFormy tabela = TabeleU(istniejace, nowe);
    ZbudujTeksty(*this, tabela, PrawaKrawedzTabelU(tabela));
}

} // namespace orvik
