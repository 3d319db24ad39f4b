#pragma once
// The reset to a new project: the main window, the optimisation input window and the
// ventilation-after window back to their starting state, results emptied and result tabs hidden.
#include "platform/base/NazwaKontrolki.h"

#include <initializer_list>
#include <vector>

namespace orvik {

class StacjeMeteorologiczne;
class TForm1;

class CzyszczenieProjektu {
public:
    CzyszczenieProjektu(TForm1& okno, StacjeMeteorologiczne& stacje);

    // Every input at its default, results emptied, result tabs hidden, the optimisation-only mode
    // off, the simplified method. The hints mode and the selected page stay. It completes whatever
    // the windows held: a handler that cannot compute from an intermediate state ends alone.
    void WyczyscProjekt();
    // The 32 window and door rows: orientations in turn, names "1" to "32", the rest emptied.
    void WyczyscOkna();

private:
    // Gives each named control back the state the window's tables start it with.
    void Przywroc(std::initializer_list<NazwaPola> nazwy);
    // The same for names read from the rows of a table.
    void Przywroc(const std::vector<NazwaPola>& nazwy);
    void Przywroc(NazwaPola nazwa);

    TForm1& okno_;
    StacjeMeteorologiczne& stacje_;
};

} // namespace orvik
