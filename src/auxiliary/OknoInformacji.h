#pragma once
// What the information windows share: they stand beside the main window's fields on a pale yellow
// background and hold plain labels in rows, with the values in columns on the right.
#include "platform/ui/Ui.h"

#include <functional>
#include <string>
#include <vector>

namespace orvik {

inline constexpr TColor kolorOknaInformacji = 0x80FFFF;

// Caption, border and colour of an information window. It stays on top without taking the
// focus, so the user goes on typing in the field beside which it is shown. A click into it
// brings the main window back to the front once, while oddajeGlownemu holds; never a repaint,
// since a raise paints again and the two windows would take turns without end.
void PrzygotujOknoInformacji(TForm& okno, const std::string& tytul,
                             std::function<bool()> oddajeGlownemu = [] { return true; });

// Places labels top to bottom in a column of a window: paragraphs wrapped to the column's width
// and table rows whose cells wrap within their own columns. The labels are named Label1,
// Label2, ... on their form, in the order they are placed.
class UkladEtykiet {
public:
    UkladEtykiet(TWinControl& rodzic, int lewa, int gora, int szerokosc);

    TLabel* Akapit(const std::string& tekst);
    TLabel* Naglowek(const std::string& tekst);
    void Odstep(int piksele) { dol_ += piksele; }

    // The widths of the table's columns, left to right, for the rows that follow.
    void Kolumny(std::vector<int> szerokosci) { kolumny_ = std::move(szerokosci); }
    // An empty cell places no label.
    void Wiersz(const std::vector<std::string>& komorki, bool pogrubiony = false);

    int Lewa() const { return lewa_; }
    int Szerokosc() const { return szerokosc_; }
    // Below the last row placed.
    int Dol() const { return dol_; }

private:
    TLabel* Etykieta(const std::string& tekst, int lewa, int szerokosc, bool pogrubiona);

    TWinControl& rodzic_;
    int lewa_;
    int szerokosc_;
    int dol_;
    std::vector<int> kolumny_;
    int numer_ = 0;
};

// The margin the information windows keep around their contents.
inline constexpr int marginesOkna = 12;

// Client area fitted around contents that end at prawa and dol, or around a layout's column.
void DopasujOkno(TForm& okno, int prawa, int dol);
void DopasujOkno(TForm& okno, const UkladEtykiet& uklad);

} // namespace orvik
