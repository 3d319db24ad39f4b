// The declaration makes a name: this compiles, so the check beside it fails for the right reason.
#include "platform/base/NazwaKontrolki.h"

namespace okno {
ORVIK_KONTROLKA(Edycja, Edit5);
}

const orvik::NazwaEdycji nazwa = okno::Edit5;
