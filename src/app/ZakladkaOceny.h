#pragma once
// The tab "Ocena budynku": its pages "Porównanie E", "Porównanie Q" with the operating costs, and
// "Ocena energetyczna", each a form-kit table built on its page. Label673, E after
// thermo-modernisation, reads "Ewz" in a project that has no assessment.
#include "platform/ui/Formularz.h"

namespace orvik {

const TabelaFormy& TabelaPorownaniaE();
const TabelaFormy& TabelaPorownaniaQ();
const TabelaFormy& TabelaOcenyEnergetycznej();

void UtworzZakladkeOceny(TForm& okno, TTabSheet& zakladka);

} // namespace orvik
