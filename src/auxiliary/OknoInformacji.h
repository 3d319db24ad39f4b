#pragma once
// What the information windows share: they stand beside the main window's fields on a pale yellow
// background.
#include "platform/ui/UiTypes.h"

namespace orvik {

inline constexpr TColor kolorOknaInformacji = 0x80FFFF;

} // namespace orvik
