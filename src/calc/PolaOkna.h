#pragma once
// The main window's fields as the calculations see them: they read inputs and write results by
// the controls' typed names (Edit97, SG2, Label78), so the same code runs on the real window and
// on a plain table in the tests. Writing a text follows the window's rules (a change handler runs
// only when the text changes).
#include "platform/base/NazwaKontrolki.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvik {

// A text another window sends into a field ("PRZEŚLIJ U", "PRZEŚLIJ V", the area estimator).
struct PrzeslanyTekst {
    NazwaEdycji pole;
    std::string tekst;
};

using Kolor = std::uint32_t; // 0x00BBGGRR, as the windows note colours
inline constexpr Kolor KolorCzarny = 0x000000;
inline constexpr Kolor KolorCzerwony = 0x0000FF;

class PolaOkna {
public:
    virtual ~PolaOkna() = default;

    // The text of an edit or combo box, the caption of a label.
    virtual std::string tekst(NazwaPola kontrolka) const = 0;
    virtual void ustawTekst(NazwaPola kontrolka, const std::string& tekst) = 0;

    // The item index of a combo box or radio group (-1: nothing chosen).
    virtual int indeks(NazwaPola kontrolka) const = 0;

    // The check state of a check box or menu item.
    virtual bool zaznaczony(NazwaPola kontrolka) const = 0;

    virtual std::string komorka(NazwaSiatki siatka, int kolumna, int wiersz) const = 0;
    virtual void ustawKomorke(NazwaSiatki siatka, int kolumna, int wiersz, const std::string& tekst) = 0;
    // The grid's current row: it marks a chosen row, and the project file keeps it with the grid.
    virtual int biezacyWiersz(NazwaSiatki siatka) const = 0;
    virtual void ustawBiezacyWiersz(NazwaSiatki siatka, int wiersz) = 0;

    // Whether a control is shown; for a page of a page control, whether its tab is shown: which
    // result pages are shown is data.
    virtual bool widoczny(NazwaPola kontrolka) const = 0;
    virtual void ustawWidoczny(NazwaPola kontrolka, bool widoczny) = 0;

    virtual void ustawKolorCzcionki(NazwaPola kontrolka, Kolor kolor) = 0;
    // The control's distance from the left edge of its parent, in pixels.
    virtual void ustawLewo(NazwaPola kontrolka, int piksele) = 0;

    // Texts another window sends in: all written, or none when the window refuses one, which it
    // then tells the user, naming the field. Fields that check nothing they are sent take all.
    virtual bool przyjmij(const std::vector<PrzeslanyTekst>& teksty)
    {
        for (const PrzeslanyTekst& t : teksty) ustawTekst(t.pole, t.tekst);
        return true;
    }
};

} // namespace orvik
