#pragma once
// The main window's controls that hold a text (its edits, date field, combo boxes and labels),
// taken from the tables its tabs are built from: a test stages every text another window may read
// without listing them.
#include "app/TabeleOknaGlownego.h"

#include <vector>

namespace orvik::test {

// Whether a named control holds a text: an edit, the date field, a combo box or a label.
inline bool MaTekst(NazwaPola nazwa)
{
    if (nazwa.Pusta()) return false;
    switch (nazwa.Klasa()) {
    case KlasaKontrolki::Edycja:
    case KlasaKontrolki::Data:
    case KlasaKontrolki::Lista:
    case KlasaKontrolki::Etykieta: return true;
    default: return false;
    }
}

inline std::vector<NazwaPola> KontrolkiTekstoweOknaGlownego()
{
    std::vector<NazwaPola> nazwy;
    for (const TabelaFormy* tabela : TabeleOknaGlownego())
        for (const OpisKontrolki& k : *tabela)
            if (MaTekst(k.nazwa)) nazwy.push_back(k.nazwa);
    return nazwy;
}

} // namespace orvik::test
