// The main window's part of the seasonal heat demand E: the calculation reads the snapshot and the
// window's own fields and writes its results into the tab "Obliczenie E".
#include "app/PolaFormy.h"
#include "app/velu1.h"
#include "app/velu1_oblicz.h"
#include "calc/DaneObliczen.h"
#include "calc/ObliczE.h"

namespace orvik {

void SekwencjaObliczen::ObliczE()
{
    PolaFormy pola(okno_);
    orvik::ObliczE(pola, daneObliczen);
}

} // namespace orvik
