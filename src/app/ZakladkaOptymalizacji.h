#pragma once
// The tab "Optymalizacja przegród" (TabSheet4): seven kind pages holding one result page per
// optimisation slot, each with the partition's header values, the variant table under its column
// headers and the chosen variant's row. The optimisation writes them by the names of the slot
// table; a shown leaf page means that its partition was optimised.
#include "optim/obliczenia/WejscieOptymalizacji.h"
#include "platform/ui/Formularz.h"

namespace orvik {

class TForm;
class TTabSheet;

// The page tree, made slot by slot from the slot table.
const TabelaFormy& TabelaZakladkiOptymalizacji();

// Builds the page tree on `zakladka` of the main window `okno`.
void UtworzZakladkeOptymalizacji(TForm& okno, TTabSheet& zakladka);

// Titles the result pages after their partitions' descriptions and orientations in the main window
// `glowne` and shows exactly the pages of the chosen slots, a kind page when one of its slots is
// ticked. Grids and values stay as they are. (With nothing ticked the optimisation window's command
// has hidden the whole tab and told the user.)
void PrzygotujZakladkiWynikow(TForm& glowne, const WyborPrzegrod& wybor);

} // namespace orvik
