#pragma once
// A window shown modally in place of another: the other is hidden while the modal loop runs and
// shown again when it ends, whatever the result, also when an error leaves the loop. It comes back
// to the screen when the program next waits (TForm::ShowWhenIdle): code that shows the next
// window in its place straight away spares the screen the big window in between.
#include "platform/ui/UiTypes.h"

namespace orvik {

class TForm;

TModalResult PokazZamiast(TForm& ukryte, TForm& okno);

} // namespace orvik
