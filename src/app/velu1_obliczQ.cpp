// OBLICZ's steps on the tab "Obliczenie Q": the design heat load and the heating costs, from the
// snapshot daneObliczen.
#include "app/PolaFormy.h"
#include "app/velu1.h"
#include "calc/DaneObliczen.h"
#include "calc/KosztyEksploatacji.h"
#include "calc/ObliczQ.h"

namespace orvik {

void TForm1::ObliczQ()
{
    PolaFormy pola(*this);
    orvik::ObliczQ(pola, daneObliczen);
}

void TForm1::ObliczKosztyEksploatacji()
{
    PolaFormy pola(*this);
    orvik::ObliczKosztyEksploatacji(pola, daneObliczen);
}

} // namespace orvik
