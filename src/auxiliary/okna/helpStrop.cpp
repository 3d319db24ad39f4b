#include "auxiliary/okna/helpStrop.h"

#include "auxiliary/okna/TabeleU.h"

namespace orvik {

TForm27* Form27 = nullptr;

namespace {

const std::vector<PrzegrodaU> istniejace = {
    {"Strop drewniany", "1,10"},
    {"Strop żelbetowy (wielka płyta)", "0,80"},
    {"Strop ceramiczny", "0,70"},
};

const std::vector<PrzegrodaU> nowe = {
    {"Strop nad piwnicą nieogrzewaną spełniający aktualne wymagania prawne", "0,60"},
    {"Strop nad piwnicą klasy energetycznej D", "0,6 - 0,451"},
    {"Strop nad piwnicą klasy energetycznej C", "0,45 - 0,301"},
    {"Strop nad piwnicą klasy energetycznej B", "0,3 - 0,251"},
    {"Strop nad piwnicą klasy energetycznej A", "< 0,25"},
    {"Strop nad piwnicą w budynkach pasywnych", "< 0,15"},
};

} // namespace

TForm27::TForm27() : TForm("Form27")
{
    PrzygotujOknoInformacji(*this, "ORVIK - współczynnik przenikania ciepła U - strop nad piwnicą");
    static const TabelaFormy tabela = TabeleU(istniejace, nowe);
    ZbudujTeksty(*this, tabela, PrawaKrawedzTabelU(tabela));
}

} // namespace orvik
