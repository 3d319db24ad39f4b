#pragma once
// The result tables of the area calculator, built from the model by "Oblicz": walls by type,
// windows by type, doors by type, and windows and doors grouped by orientation, U and TR the
// way the main window holds its window rows. The window copies them into its grids.
#include "auxiliary/dane/ModelPowierzchni.h"
#include "auxiliary/dane/TabelaTekstow.h"

#include <string>

namespace orvik {

struct TWynikiPowierzchni {
    // Lp., type, gross area, openings area, net area.
    TTabela sciany{5, 50};
    // Lp., type, one window's area, reveal perimeter and sill, count, and the three for all.
    TTabela okna{9, 50};
    // Lp., type, one door's area and reveal perimeter, count, and the two for all.
    TTabela drzwi{7, 50};
    // Lp., orientation, area, U, TR.
    TTabela oknaWgOrientacji{5, 50};
    TTabela drzwiWgOrientacji{5, 50};

    // The totals in their columns' formats.
    std::string scianyPoleCalkowite, scianyPoleOtworow, scianyPoleNetto;
    std::string oknaIlosc, oknaPole, oknaObwodOsciezy, oknaDlugoscParapetow;
    std::string drzwiIlosc, drzwiPole, drzwiObwodOsciezy;
    std::string oknaWgOrientacjiPole, drzwiWgOrientacjiPole;
};

// Builds the five tables and their totals; a negative net total of the walls is reported in a
// message box (only the total is checked, a single wall may be negative).
TWynikiPowierzchni ObliczWyniki(const TKontroler& model);
// Whether the openings' area is larger than the walls' (the negative net total reported).
bool OtworyWiekszeOdScian(const TWynikiPowierzchni& wyniki);

// The opening-type list: name, height and width ("0.00"), one row per type in order of creation.
TTabela TabelaTypowOtworow(const TKontroler& model);

} // namespace orvik
