// Text makes no control name: this must not compile.
#include "platform/base/NazwaKontrolki.h"

const orvik::NazwaEdycji nazwa = orvik::NazwaEdycji{"Edit5"};
