#pragma once
// The check of the main window's heating costs before an optimisation.
namespace orvik {

class TForm;

// Whether the chosen heating mode's cost data can price an optimisation: every field of the mode
// must hold a number, else the mode's error is told and its group takes the focus. A unit heat
// price below 10 or above 150 zł/GJ is pointed out without changing the answer.
bool SprawdzKosztyCiepla(const TForm& okno);

} // namespace orvik
