#pragma once
// The screen cursor: one pointer shape over every window of the program while it is set, for
// the time of a drag or of a long operation; crDefault gives each control its own shape back.
#include "platform/ui/UiTypes.h"

namespace orvik {

TCursor ScreenCursor();
void SetScreenCursor(TCursor cursor);

} // namespace orvik
