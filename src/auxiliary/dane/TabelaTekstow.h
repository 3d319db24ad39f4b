#pragma once
// A table of text cells laid out as a window's string grid, Cells(col, row), without the window:
// the calculations read and fill it, and the window copies it to and from its grid.
#include <string>
#include <vector>

namespace orvik {

class TTabela {
public:
    TTabela(int kolumny, int wiersze);

    int ColCount() const { return kolumny_; }
    int RowCount() const { return static_cast<int>(komorki_.size()); }
    // New rows are empty; rows cut off are lost.
    void SetRowCount(int wiersze);

    // "" outside the table.
    std::string Cells(int col, int row) const;
    // A row below the last one makes the table grow to it; a column or row outside it otherwise
    // is a programming error (std::out_of_range).
    void SetCells(int col, int row, std::string tekst);

    // Empties every cell; the size stays.
    void Wyczysc();

    bool operator==(const TTabela&) const = default;

private:
    int kolumny_;
    std::vector<std::vector<std::string>> komorki_; // [row][col]
};

// The number of consecutive non-empty cells of a column counted from row 0.
int PoliczWypelnioneWiersze(const TTabela& tabela, int kolumna);

// The sum of the numbers in a column over its filled rows (see PoliczWypelnioneWiersze); a cell
// that is no number raises EConvertError.
double SumaKolumny(const TTabela& tabela, int kolumna);

} // namespace orvik
