#pragma once
// Where a control stands on the screen. The screen's work area, which the windows are placed on,
// is the screen service's (Services::screen()).
#include "platform/base/Rect.h"

#include <optional>

namespace orvik {

class TControl;

// Where the control stands on the screen now; a form with its window's frame (known once the
// window was shown). std::nullopt: a control that has no widget yet is nowhere on the screen.
std::optional<TRect> ScreenRect(const TControl& control);

} // namespace orvik
