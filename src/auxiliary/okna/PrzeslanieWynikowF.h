#pragma once
// What "Prześlij do ORVIK" of the area calculator writes into the main window: the walls by type
// into the external-wall rows, the windows and then the doors, grouped by orientation, U and TR,
// into the window rows, and the rows after them emptied. Worked out from the results and the
// main window's fields as they stand, so that the window itself only asks and writes.
#include "auxiliary/dane/WynikiPowierzchni.h"
#include "calc/PolaOkna.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvik {

// The short names of the window rows filled with windows and with doors.
inline const std::string OpisOkien = "OKNA";
inline const std::string OpisDrzwi = "DRZWI";

struct PrzeslanieWynikowF {
    // What the main window weighs before it takes any: the areas, U and TR that hold a value, and
    // the short names.
    std::vector<PrzeslanyTekst> wartosci;
    // Written once those are taken: the fields emptied and the orientations chosen.
    std::vector<std::pair<NazwaPola, std::string>> pozostale;
    // The question naming the values already typed that the sending replaces; empty when it
    // replaces none.
    std::string pytanie;
};

// Why the results cannot go into the main window, in the words the user is told; none when they
// can.
std::optional<std::string> PowodOdmowyPrzeslania(const TWynikiPowierzchni& wyniki);

// The sending of results that PowodOdmowyPrzeslania lets go, into the fields as they stand.
PrzeslanieWynikowF PrzygotujPrzeslanie(const TWynikiPowierzchni& wyniki, const PolaOkna& okno);

// False, with nothing written, when the main window refuses one of the values.
bool Przeslij(const PrzeslanieWynikowF& przeslanie, PolaOkna& okno);

} // namespace orvik
