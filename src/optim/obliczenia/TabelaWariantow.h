#pragma once
// The variant grid of a result page as the optimisation fills it: 6 columns, 14 rows of text,
// every later column computed from the text shown in the earlier ones, and one row chosen.
#include "calc/PolaOkna.h"
#include "optim/obliczenia/LiczbyWynikow.h"
#include "optim/obliczenia/ParametryOptymalizacji.h"

#include <array>
#include <string>
#include <string_view>

namespace orvik {

inline constexpr int KolumnyWariantu = 6;

class TabelaWariantow {
public:
    TabelaWariantow(PolaOkna& okno, NazwaSiatki siatka) : okno_(okno), siatka_(siatka) {}

    // Writes the text into the grid and keeps it; returns the number it shows.
    double wpisz(int kolumna, int wiersz, const std::string& tekst);
    double wpisz(int kolumna, int wiersz, std::string_view wzorzec, double wartosc)
    {
        return wpisz(kolumna, wiersz, TekstLiczby(wzorzec, wartosc));
    }

    // The number a cell written before shows.
    double liczba(int kolumna, int wiersz) const;

    // Every cell of the 14 rows emptied.
    void oproznij();

    // Among rows 0 .. n − 1, by the payback times of column 5: the first row with the smallest
    // positive time, row 0 standing unless a later row is shorter and positive; a negative row 0
    // counts as 10000 years.
    int najkrotszyZwrot(int n) const;

    // The chosen row becomes the grid's current row, and its texts row 0 of the summary grid.
    void wybierz(int wiersz, NazwaSiatki siatkaWybranego);

private:
    PolaOkna& okno_;
    NazwaSiatki siatka_;
    std::array<std::array<std::string, KolumnyWariantu>, LiczbaWariantow> teksty_;
};

} // namespace orvik
