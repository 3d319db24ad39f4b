#include "app/TabeleOknaGlownego.h"

#include "app/PolaDanych.h"
#include "app/ZakladkaE.h"
#include "app/ZakladkaOceny.h"
#include "app/ZakladkaOptymalizacji.h"
#include "app/ZakladkaQ.h"

namespace orvik {

const std::vector<const TabelaFormy*>& TabeleOknaGlownego()
{
    static const std::vector<const TabelaFormy*> tabele = {
        &TabelaPolDanych(),     &TabelaZakladkiE(),   &TabelaZakladkiQ(),   &TabelaZakladkiOptymalizacji(),
        &TabelaZakladkiOceny(), &TabelaPorownaniaE(), &TabelaPorownaniaQ(), &TabelaOcenyEnergetycznej(),
    };
    return tabele;
}

} // namespace orvik
