#include "app/ZakladkaOceny.h"

#include "calc/NazwyOknaGlownego.h"

namespace orvik {

using namespace velu1;

const TabelaFormy& TabelaZakladkiOceny()
{
    static const TabelaFormy tabela = {
        {.nazwa = PageControlOceny, .id = sStronyOceny, .rodzic = sZakladkaOceny, .cechy = WypelniaRodzica},
        {.nazwa = TabSheet20, .rodzic = sStronyOceny, .podpis = "Porównanie E"},
        {.nazwa = TabSheet21, .rodzic = sStronyOceny, .podpis = "Porównanie Q"},
        {.nazwa = TabSheet22, .id = sOcena, .rodzic = sStronyOceny, .podpis = "Ocena energetyczna"},
        {.nazwa = Label673, .rodzic = sOcena, .podpis = "Ewz", .obszar = {16, 16}},
    };
    return tabela;
}

} // namespace orvik
