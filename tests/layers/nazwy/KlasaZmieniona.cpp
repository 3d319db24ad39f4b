// A declared name keeps its class and its number: each way of changing them must not compile.
// The tests that compile this file pick one with ZMIANA; without one it compiles.
#include "platform/base/NazwaKontrolki.h"

namespace okno {
ORVIK_KONTROLKA(Edycja, Edit5);
}

void Zmien()
{
    orvik::NazwaPola n = okno::Edit5;
#if ZMIANA == 1
    n.klasa = orvik::KlasaKontrolki::Siatka;
#elif ZMIANA == 2
    n.klasa_ = orvik::KlasaKontrolki::Siatka;
#elif ZMIANA == 3
    n.Klasa() = orvik::KlasaKontrolki::Siatka;
#elif ZMIANA == 4
    orvik::detail::zadeklarowana<orvik::KlasaKontrolki::Edycja, "Edit5">.numer_ = 3;
#endif
}
