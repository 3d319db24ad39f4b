#pragma once
// A loaded project written back into the main window, the optimisation input window and the
// ventilation-after window in the load order, with the window state rebuilt on the way.
#include "project/KodekProjektu.h"
#include "project/UkladyProjektu.h"

namespace orvik {

class TForm1;
class TForm5;
class TForm15;

// A calculation error raised by a handler a write runs (a number no handler can divide by, an
// overflow) does not stop the load: the stored value written next stands. Nothing else a stored
// value can do fails here: what a control would refuse is refused when the file is read, before
// any window is touched.
// A file of an older layout writes only the fields it holds, in its layout's order.
void PrzywrocProjekt(TForm1& form1, TForm5& form5, TForm15& form15, const ProjektOdczytany& projekt);
// A whole record of the current layout.
void PrzywrocProjekt(TForm1& form1, TForm5& form5, TForm15& form15, const WartosciProjektu& wartosci);

} // namespace orvik
