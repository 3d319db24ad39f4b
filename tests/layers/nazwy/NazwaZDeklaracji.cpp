// The declaration makes a name, whose class can be read: this compiles, so the checks beside it
// fail for the right reason.
#include "platform/base/NazwaKontrolki.h"

namespace okno {
ORVIK_KONTROLKA(Edycja, Edit5);
}

const orvik::NazwaEdycji nazwa = okno::Edit5;
static_assert(orvik::NazwaPola(okno::Edit5).Klasa() == orvik::KlasaKontrolki::Edycja);
