#pragma once
// Every view of the program's windows a user can bring up without typing: each window shown, each
// page of its page controls, the optimisation's pages with their standard parameters inserted, the
// estimator with each building picture chosen, and the reference panels a field shows while it has
// the focus. The window-pictures tool photographs each view; the window tests check each one.
#include <functional>
#include <string>

namespace orvik {
class TForm;
}

namespace orvik::test {

// One view: the window shown and a name for it, unique in the walk ("Form5_PageControl1_TabSheet3").
using Widok = std::function<void(TForm& okno, const std::string& nazwa)>;

// Walks the program's windows, created by its start-up, and hides each one again but the main
// window. What a view changes (a preset written, a picture chosen) stays for the views after it.
void ObejdzOkna(const Widok& widok);

} // namespace orvik::test
