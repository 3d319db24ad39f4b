#pragma once
// Writing the main window's fields into a sheet of the audit workbook: the three kinds of cell
// content, the framing every table gets, and the list rows written only when none of their
// numbers is "0". Cells are named by column letter and 1-based row, as the workbook's pages are.
#include "calc/PolaOkna.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace orvik {

std::string Komorka(char kolumna, int wiersz);
std::string Zakres(char lewa, int gora, char prawa, int dol);

// The text of a field as a number in the program's Polish notation; empty when it is no number.
// The other program reads an empty cell where a number is missing, never a zero.
CellValue LiczbaZTekstu(const std::string& tekst);

// A row of a list (walls, partitions, windows) is written only when each of its number fields
// differs from the exact text "0": "0,00", " 0" or an empty field keep the row.
bool WierszDoZapisu(const PolaOkna& okno, std::initializer_list<NazwaPola> polaLiczb);

class ZapisArkusza {
public:
    ZapisArkusza(const PolaOkna& okno, Worksheet& arkusz) : okno_(okno), arkusz_(arkusz) {}

    const PolaOkna& okno() const { return okno_; }
    Worksheet& arkusz() { return arkusz_; }

    // A fixed text.
    void tekst(char kolumna, int wiersz, const std::string& tekst);
    // The text of a field, as it is: "0012" stays a text.
    void tekstPola(char kolumna, int wiersz, NazwaPola pole);
    void liczbaPola(char kolumna, int wiersz, NazwaPola pole);
    void liczbaKomorki(char kolumna, int wiersz, NazwaSiatki siatka, int kolumnaSiatki, int wierszSiatki);
    // A fixed text in bold.
    void pogrubionyTekst(char kolumna, int wiersz, const std::string& tekst);
    // A table's header row: its texts by column, then bold from `lewa` to `prawa`.
    void naglowekTabeli(int wiersz, std::initializer_list<std::pair<char, const char*>> teksty, char lewa, char prawa);
    // A value read from the sheet, written back as it is.
    void wartosc(char kolumna, int wiersz, const CellValue& wartosc);

    void pogrubienie(char lewa, int gora, char prawa, int dol);
    void rozmiar(char lewa, int gora, char prawa, int dol, double punkty);
    void wysrodkowanie(char kolumna, int wiersz);
    // A heading of a block: centred, bold, 14 pt.
    void naglowek(char kolumna, int wiersz, const std::string& tekst);

    // Frames the table: its outer edges, a line right of each of the named columns over all its
    // rows, and a line under each of its rows but the last.
    void obramuj(char lewa, int gora, char prawa, int dol, std::initializer_list<char> kolumnyZLinia);
    // Takes a line away after the framing.
    void usunLinie(char lewa, int gora, char prawa, int dol, BorderEdge krawedz);

private:
    void zapiszLiczbe(const std::string& komorka, const std::string& tekst);

    const PolaOkna& okno_;
    Worksheet& arkusz_;
};

} // namespace orvik
