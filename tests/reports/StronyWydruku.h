#pragma once
// What a printout laid on its pages: the texts and text boxes of a page with their places in
// millimetres, read from the preview's document; and a calculator grid's state, which a printout
// must give back as it found it.
#include "print/QmClasses.h"
#include "print/QmObjects.h"
#include "print/QmPageList.h"
#include "print/QmPreview.h"
#include "print/QmResource.h"
#include "platform/ui/StringGrid.h"

#include <optional>
#include <string>
#include <vector>

namespace orvik::test {

struct TekstNaStronie {
    std::string tekst;
    long double x, y; // millimetres, the top-left corner of its cell
    long double prawa, dol;
    bool pogrubiony;
    int rozmiar;
    std::string czcionka;
    bool wRamce; // a grid cell's text box
};

inline std::vector<TekstNaStronie> TekstyStrony(TQmPreview& podglad, int strona)
{
    std::vector<TekstNaStronie> teksty;
    const TQmBaseObjectList& obiekty = podglad.Document().GetPage(strona).Objects();
    for (int k = 0; k < obiekty.Count(); ++k) {
        auto* t = dynamic_cast<TQmBaseTextObject*>(obiekty.Items(k));
        if (!t) continue;
        const TQmRect r = t->Rect();
        teksty.push_back({t->Text(), r.Left * 25.4L, r.Top * 25.4L, r.Right * 25.4L, r.Bottom * 25.4L,
                          t->Font()->Style.Bold, t->Font()->Size, t->Font()->Name,
                          dynamic_cast<TQmTextBoxObject*>(t) != nullptr});
    }
    return teksty;
}

inline std::optional<TekstNaStronie> Znajdz(const std::vector<TekstNaStronie>& teksty, const std::string& tekst)
{
    for (const TekstNaStronie& t : teksty)
        if (t.tekst == tekst) return t;
    return std::nullopt;
}

inline std::vector<std::string> Napisy(const std::vector<TekstNaStronie>& teksty)
{
    std::vector<std::string> wynik;
    for (const TekstNaStronie& t : teksty) wynik.push_back(t.tekst);
    return wynik;
}

// Every cell, the fixed rows and the current row of a grid (its row count is the cells' rows).
struct StanSiatki {
    std::vector<std::vector<std::string>> komorki;
    int stale, wiersz;
    bool operator==(const StanSiatki&) const = default;
};

inline StanSiatki Stan(const TStringGrid& s)
{
    StanSiatki stan{{}, s.FixedRows(), s.Row()};
    for (int r = 0; r < s.RowCount(); ++r) {
        stan.komorki.emplace_back();
        for (int c = 0; c < s.ColCount(); ++c) stan.komorki.back().push_back(s.Cells(c, r));
    }
    return stan;
}

} // namespace orvik::test
