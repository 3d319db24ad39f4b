#include "auxiliary/dane/TabelaTekstow.h"

#include "platform/base/Numbers.h"

#include <stdexcept>

namespace orvik {

TTabela::TTabela(int kolumny, int wiersze) : kolumny_(kolumny)
{
    if (kolumny < 0) throw std::out_of_range("TTabela: ujemna liczba kolumn");
    SetRowCount(wiersze);
}

void TTabela::SetRowCount(int wiersze)
{
    if (wiersze < 0) throw std::out_of_range("TTabela: ujemna liczba wierszy");
    komorki_.resize(static_cast<std::size_t>(wiersze), std::vector<std::string>(static_cast<std::size_t>(kolumny_)));
}

std::string TTabela::Cells(int col, int row) const
{
    if (col < 0 || col >= kolumny_ || row < 0 || row >= RowCount()) return {};
    return komorki_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TTabela::SetCells(int col, int row, std::string tekst)
{
    if (col < 0 || col >= kolumny_ || row < 0) throw std::out_of_range("TTabela: komórka poza tabelą");
    if (row >= RowCount()) SetRowCount(row + 1);
    komorki_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(tekst);
}

void TTabela::Wyczysc()
{
    for (auto& wiersz : komorki_)
        for (auto& komorka : wiersz) komorka.clear();
}

int PoliczWypelnioneWiersze(const TTabela& tabela, int kolumna)
{
    int wiersz = 0;
    while (!tabela.Cells(kolumna, wiersz).empty()) ++wiersz;
    return wiersz;
}

double SumaKolumny(const TTabela& tabela, int kolumna)
{
    double suma = 0;
    const int wiersze = PoliczWypelnioneWiersze(tabela, kolumna);
    for (int wiersz = 0; wiersz < wiersze; ++wiersz) suma += StrToFloat(tabela.Cells(kolumna, wiersz));
    return suma;
}

} // namespace orvik
