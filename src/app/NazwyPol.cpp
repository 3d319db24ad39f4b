#include "app/NazwyPol.h"

#include "app/PolaDanych.h"

#include <algorithm>
#include <stdexcept>

namespace orvik {

std::optional<MiejscePola> ZnajdzMiejscePola(NazwaPola kontrolka)
{
    const TabelaFormy& tabela = TabelaPolDanych();
    const auto opis = std::find_if(tabela.begin(), tabela.end(),
                                   [&](const OpisKontrolki& k) { return k.nazwa == kontrolka; });
    if (opis == tabela.end()) return std::nullopt;

    auto kontener = [&tabela](int id) {
        return std::find_if(tabela.begin(), tabela.end(), [id](const OpisKontrolki& k) { return k.id == id; });
    };
    std::string nazwa = opis->podpis;
    int strona = 0;
    // Up through the groups it stands in to the tab sheet; only groups have titles on the way.
    for (int rodzic = opis->rodzic; rodzic >= 0;) {
        if (rodzic == sFormalne || rodzic == sObliczenia) {
            strona = rodzic == sFormalne ? 0 : 1;
            break;
        }
        const auto grupa = kontener(rodzic);
        if (grupa == tabela.end()) break;
        if (rodzic < LiczbaGrup && !grupa->podpis.empty()) nazwa = grupa->podpis + " - " + nazwa;
        rodzic = grupa->rodzic;
    }
    return MiejscePola{nazwa, strona};
}

MiejscePola MiejscePolaWejsciowego(NazwaPola kontrolka)
{
    std::optional<MiejscePola> miejsce = ZnajdzMiejscePola(kontrolka);
    if (!miejsce) throw std::logic_error(std::string(TekstNazwy(kontrolka)) + " is no input field of the main window's tabs");
    return *std::move(miejsce);
}

} // namespace orvik
