#pragma once
// A calculator's grid lent to a printout. While the printout is open the grid holds a heading row
// above its filled rows and room for the rows the printout adds below them, so that a grid
// printer prints it as a table; when the printout closes the grid gets back its rows, fixed rows,
// row count and current cell. The filled rows are those counted by PoliczWypelnioneWiersze.
#include "platform/ui/StringGrid.h"

#include <string>
#include <vector>

namespace orvik {

// The number of consecutive non-empty cells of the column counted from row 0.
int PoliczWypelnioneWiersze(const TStringGrid& siatka, int kolumna);
// The filled rows one row down (the last first) / rows 1 .. filled − 1 one row up.
void PrzesunWierszeWDol(TStringGrid& siatka);
void PrzesunWierszeWGore(TStringGrid& siatka);
// Whether every cell of the row is empty or blank: only such rows are left out of a printed table.
bool WierszPusty(const TStringGrid& siatka, int wiersz);

class PozyczonaSiatka {
public:
    explicit PozyczonaSiatka(TStringGrid& siatka) : siatka_(siatka) {}

    TStringGrid& Siatka() const { return siatka_; }
    bool Pozyczona() const { return wiersze_ >= 0; }

    // Writes the heading row above the n filled rows, the grid growing to hold them and
    // `wierszePonizej` rows below; returns n. Lent already: changes nothing and returns the
    // filled rows below the heading.
    int Przygotuj(const std::vector<std::string>& naglowki, int wierszePonizej);
    // The heading row taken away and the rows below the filled ones emptied, the rest as it was
    // lent. Not lent: does nothing, so that it pairs with Przygotuj on every path.
    void Oddaj();

private:
    TStringGrid& siatka_;
    int wiersze_ = -1;
    int staleWiersze_ = 0;
    int wiersz_ = 0;
    int kolumna_ = 0;
};

} // namespace orvik
