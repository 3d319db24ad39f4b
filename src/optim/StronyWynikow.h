#pragma once
// The controls of one partition's result page on the main window, by name: what a variant
// calculation writes, one set per partition.
#include <string>

namespace orvik {

struct StronaWynikowPrzegrody {
    std::string siatkaWariantow;   // 6 columns × 14 rows
    std::string siatkaWybranego;   // its row 0 receives the chosen variant
    std::string etykietaU0, etykietaLambda, etykietaTw, etykietaTz;
    std::string naglowekOstatniejKolumny, jednostkaOstatniejKolumny;
    std::string opisTz, indeksTz, jednostkaTz; // the "tz" entry
};

struct StronaWynikowOkna {
    std::string siatkaWariantow;
    std::string siatkaWybranego;
    std::string etykietaU0, etykietaA0, etykietaL0, etykietaTw, etykietaTz;
    std::string orientacja; // the row's orientation combo box
};

} // namespace orvik
