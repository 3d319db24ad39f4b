#pragma once
// The tab "Ocena budynku": its pages "Porównanie E", "Porównanie Q" and "Ocena energetyczna".
// So far "Ocena energetyczna" holds only Label673, E after thermo-modernisation, whose text "Ewz"
// marks a project that has no assessment.
namespace orvik {

class TTabSheet;

void UtworzZakladkeOceny(TTabSheet& zakladka);

} // namespace orvik
