#include "app/NazwyPol.h"

#include "app/PolaDanych.h"

#include <algorithm>

namespace orvik {

std::optional<MiejscePola> ZnajdzMiejscePola(const std::string& kontrolka)
{
    const std::vector<OpisPolaDanych>& kontrolki = KontrolkiPolDanych();
    const auto opis = std::find_if(kontrolki.begin(), kontrolki.end(),
                                   [&](const OpisPolaDanych& k) { return k.nazwa == kontrolka; });
    if (opis == kontrolki.end()) return std::nullopt;

    const std::vector<OpisGrupy>& grupy = GrupyPolDanych();
    auto grupa = [&grupy](int numer) {
        return std::find_if(grupy.begin(), grupy.end(), [numer](const OpisGrupy& g) { return g.grupa == numer; });
    };
    std::string nazwa = opis->podpis;
    int strona = 0;
    for (auto g = grupa(opis->grupa); g != grupy.end(); g = grupa(g->rodzic)) {
        strona = g->strona;
        if (!g->tytul.empty()) nazwa = g->tytul + " - " + nazwa;
        if (g->rodzic < 0) break;
    }
    return MiejscePola{nazwa, strona};
}

} // namespace orvik
