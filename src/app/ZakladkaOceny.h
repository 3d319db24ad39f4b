#pragma once
// The tab "Ocena budynku": its pages "Porównanie E", "Porównanie Q" with the operating costs, and
// "Ocena energetyczna", each a form-kit table built on its page. Label673, E after
// thermo-modernisation, reads "Ewz" in a project that has no assessment.
#include "platform/ui/Formularz.h"

namespace orvik {

// sZakladkaOceny is the tab sheet handed to the builder.
enum : int { sZakladkaOceny = 200, sStronyOceny };

// The page control with its three pages; then each page's own table, built on the page.
const TabelaFormy& TabelaZakladkiOceny();
const TabelaFormy& TabelaPorownaniaE();
const TabelaFormy& TabelaPorownaniaQ();
const TabelaFormy& TabelaOcenyEnergetycznej();

// All four tables on `zakladka`, "Ocena budynku".
void UtworzZakladkeOceny(TForm& okno, TTabSheet& zakladka);

} // namespace orvik
