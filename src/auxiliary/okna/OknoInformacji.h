#pragma once
// What the information windows share: they stand beside the main window's fields on a pale yellow
// background and hold plain labels in rows, with the values in columns on the right.
#include "platform/ui/Formularz.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"

#include <functional>
#include <string>
#include <vector>

namespace orvik {

inline constexpr TColor kolorOknaInformacji = 0x80FFFF;

// Where an information window of okno's size stands while a field has the focus: where it is
// designed to stand, centred on the screen, unless that covers the field (pole) or the group that
// holds it (czesc); then beside the window that holds the field (oknoPola), failing that beside
// the group, then beside the field, on the first side where the screen has room: right, left,
// below, above. Nowhere with room: where it is designed to stand.
TRect PolozenieOknaInformacji(const TRect& okno, const TRect& pole, const TRect& czesc, const TRect& oknoPola,
                              const TRect& ekran);
// Places the information window so beside pole, the field that has the focus, and makes it visible.
void PokazObokPola(TForm& okno, TControl& pole);

// Caption, border and colour of an information window. It stays on top without taking the
// focus, so the user goes on typing in the field beside which it is shown. A click into it
// brings the main window back to the front once, while oddajeGlownemu holds; never a repaint,
// since a raise paints again and the two windows would take turns without end.
void PrzygotujOknoInformacji(TForm& okno, const std::string& tytul,
                             std::function<bool()> oddajeGlownemu = [] { return true; });

// Writes an information window's texts as a flow of the form kit's table: paragraphs wrapped to
// the column's width and table rows whose cells wrap within their own columns, top to bottom.
class KolumnaTekstow {
public:
    KolumnaTekstow(TabelaFormy& tabela, int lewa, int gora, int szerokosc, int potok = 0, int rodzic = -1);

    void Akapit(const std::string& tekst, unsigned cechy = 0);
    void Naglowek(const std::string& tekst) { Akapit(tekst, Pogrubiona); }
    void Odstep(int piksele) { odstep_ += piksele; }

    // The widths of the table's columns, left to right, for the rows that follow.
    void Kolumny(std::vector<int> szerokosci) { kolumny_ = std::move(szerokosci); }
    // An empty cell places no label.
    void Wiersz(const std::vector<std::string>& komorki, bool pogrubiony = false);
    // The next row that begins a line stands beside the flows before it, at the container's top.
    void Obok() { obok_ = true; }

    int Lewa() const { return lewa_; }
    int Szerokosc() const { return szerokosc_; }

private:
    void Etykieta(const std::string& tekst, int lewa, int szerokosc, unsigned cechy, bool wLinii);

    TabelaFormy& tabela_;
    int lewa_;
    int szerokosc_;
    int potok_;
    int rodzic_;
    int odstep_;
    bool obok_ = false;
    std::vector<int> kolumny_;
};

// The margin the information windows keep around their contents.
inline constexpr int marginesOkna = 12;

// Client area fitted around contents that end at prawa and dol.
void DopasujOkno(TForm& okno, int prawa, int dol);
// Builds a window's texts and fits the window around them: to prawa and the flows' end.
KoncePotokow ZbudujTeksty(TForm& okno, const TabelaFormy& tabela, int prawa);

} // namespace orvik
