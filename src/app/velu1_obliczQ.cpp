// OBLICZ's steps on the tab "Obliczenie Q": the design heat load and the heating costs, from the
// snapshot daneObliczen.
#include "app/PolaFormy.h"
#include "app/velu1.h"
#include "app/velu1_oblicz.h"
#include "calc/DaneObliczen.h"
#include "calc/KosztyEksploatacji.h"
#include "calc/ObliczQ.h"

namespace orvik {

void SekwencjaObliczen::ObliczQ()
{
    PolaFormy pola(okno_);
    orvik::ObliczQ(pola, daneObliczen);
}

void SekwencjaObliczen::ObliczKosztyEksploatacji()
{
    PolaFormy pola(okno_);
    orvik::ObliczKosztyEksploatacji(pola, daneObliczen);
}

} // namespace orvik
