#include "reports/okna/SiatkaWydruku.h"

#include <algorithm>

namespace orvik {

int PoliczWypelnioneWiersze(const TStringGrid& siatka, int kolumna)
{
    int wiersz = 0;
    while (wiersz < siatka.RowCount() && !siatka.Cells(kolumna, wiersz).empty()) ++wiersz;
    return wiersz;
}

namespace {

void KopiujWiersz(TStringGrid& siatka, int z, int na)
{
    for (int c = 0; c < siatka.ColCount(); ++c) siatka.SetCells(c, na, siatka.Cells(c, z));
}

void WyczyscWiersz(TStringGrid& siatka, int wiersz)
{
    for (int c = 0; c < siatka.ColCount(); ++c) siatka.SetCells(c, wiersz, "");
}

} // namespace

void PrzesunWierszeWDol(TStringGrid& siatka)
{
    const int n = PoliczWypelnioneWiersze(siatka, 0);
    for (int r = n - 1; r >= 0; --r) KopiujWiersz(siatka, r, r + 1);
}

void PrzesunWierszeWGore(TStringGrid& siatka)
{
    const int n = PoliczWypelnioneWiersze(siatka, 0);
    for (int r = 1; r < n; ++r) KopiujWiersz(siatka, r, r - 1);
}

bool WierszPusty(const TStringGrid& siatka, int wiersz)
{
    for (int c = 0; c < siatka.ColCount(); ++c)
        if (siatka.Cells(c, wiersz).find_first_not_of(' ') != std::string::npos) return false;
    return true;
}

int PozyczonaSiatka::Przygotuj(const std::vector<std::string>& naglowki, int wierszePonizej)
{
    if (Pozyczona()) return std::max(PoliczWypelnioneWiersze(siatka_, 0) - 1, 0);
    wiersze_ = siatka_.RowCount();
    staleWiersze_ = siatka_.FixedRows();
    wiersz_ = siatka_.Row();
    kolumna_ = siatka_.Col();
    const int n = PoliczWypelnioneWiersze(siatka_, 0);
    // A full grid would have no room for the heading and the rows below: it grows while lent.
    siatka_.SetRowCount(std::max(wiersze_, n + 1 + wierszePonizej));
    siatka_.SetFixedRows(1);
    PrzesunWierszeWDol(siatka_);
    WyczyscWiersz(siatka_, 0);
    const int kolumny = std::min(siatka_.ColCount(), static_cast<int>(naglowki.size()));
    for (int c = 0; c < kolumny; ++c) siatka_.SetCells(c, 0, naglowki[static_cast<std::size_t>(c)]);
    return n;
}

void PozyczonaSiatka::Oddaj()
{
    if (!Pozyczona()) return;
    siatka_.SetFixedRows(0);
    PrzesunWierszeWGore(siatka_);
    // What stays below the rows moved up: a copy of the last one and the rows the printout added.
    const int m = PoliczWypelnioneWiersze(siatka_, 0);
    for (int r : {m - 1, m})
        if (r >= 0 && r < siatka_.RowCount()) WyczyscWiersz(siatka_, r);
    siatka_.SetRowCount(wiersze_);
    siatka_.SetFixedRows(staleWiersze_);
    siatka_.SetRow(std::min(wiersz_, wiersze_ - 1));
    siatka_.SetCol(kolumna_);
    wiersze_ = -1;
}

} // namespace orvik
