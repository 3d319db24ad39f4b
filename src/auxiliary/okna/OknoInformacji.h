#pragma once
// What the information windows share: they stand beside the main window's fields on a pale yellow
// background and hold plain labels in rows, with the values in columns on the right.
#include "platform/ui/Formularz.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

inline constexpr TColor kolorOknaInformacji = 0x80FFFF;

// What the placement of an information window knows of the window that holds the focused field,
// all on the screen.
struct OtoczeniePola {
    // The field as its view shows it; scrolled out of the view, at the view's edge it left by.
    TRect pole;
    // The group the field is typed in with its neighbours, as far as the view shows it.
    TRect czesc;
    TRect oknoPola;
    // The head of the field's window: caption, menu bar and page tabs, the user's way to every
    // command.
    TRect glowa;
    // The other fields the view shows: of the field's group, and the rest.
    std::vector<TRect> polaCzesci;
    std::vector<TRect> innePola;
    // The labels of the field's group the view shows: the names of the fields typed in there.
    std::vector<TRect> etykietyCzesci;
    // The mouse pointer, where the user turns the wheel and clicks; std::nullopt: not known.
    std::optional<TPoint> wskaznik;
};

// Where an information window of okno's size stands while a field has the focus: on the screen,
// over neither the field nor its window's head. The places tried, in this order: where it is
// designed to stand, centred on the screen; beside the field's window, beside the group, beside
// the field, each on the right, left, below and above (a place beside that would cover the head
// moved down below it); then anywhere on the screen, nearest the field first. Of the places
// allowed it takes the first clear of the pointer, preferring
// again one that covers no field of the group, then no label of the group, then no other field,
// then one clear of the group. With no place allowed: where it is designed to stand.
TRect PolozenieOknaInformacji(const TRect& okno, const OtoczeniePola& otoczenie, const TRect& ekran);
// Places the information window so beside pole, the field that has the focus, and makes it visible.
void PokazObokPola(TForm& okno, TControl& pole);
// Places the window, shown beside pole, again: after the field's view scrolled.
void PostawObokPola(TForm& okno, TControl& pole);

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
