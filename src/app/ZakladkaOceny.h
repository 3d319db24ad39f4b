#pragma once
// The tab "Ocena budynku" as a form-kit table: its pages "Porównanie E", "Porównanie Q" and
// "Ocena energetyczna". So far "Ocena energetyczna" holds only Label673, E after
// thermo-modernisation, whose text "Ewz" marks a project that has no assessment.
#include "platform/ui/Formularz.h"

namespace orvik {

// sZakladkaOceny is the tab sheet handed to the builder.
enum : int { sZakladkaOceny = 200, sStronyOceny, sOcena };

const TabelaFormy& TabelaZakladkiOceny();

} // namespace orvik
