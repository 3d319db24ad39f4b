#pragma once
// The staging tables filled from the main window at every showing of the report.
#include "calc/PolaOkna.h"
#include "platform/ui/StringGrid.h"

#include <initializer_list>
#include <string>

namespace orvik {

class TabeleRobocze;

// Every staging table but the three the optimisation pages fill for themselves.
void WypelnijTabeleRaportu(const PolaOkna& pola, const TabeleRobocze& tabele);

// Writes a staging table's row from column 0.
void WpiszWiersz(TStringGrid& siatka, int wiersz, std::initializer_list<std::string> komorki);

} // namespace orvik
