#pragma once
// The window's fields as a plain table, for testing the calculations without windows.
#include "calc/PolaOkna.h"

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace orvik {

class PolaWPamieci : public PolaOkna {
public:
    std::map<std::string, std::string> teksty;
    std::map<std::string, int> indeksy;
    std::map<std::string, bool> zaznaczenia;
    std::map<std::tuple<std::string, int, int>, std::string> komorki;
    std::map<std::string, Kolor> koloryCzcionki;
    std::map<std::string, int> biezaceWiersze;
    std::map<std::string, int> polozeniaLewe;
    std::map<std::string, bool> widocznosci;

    std::string tekst(NazwaPola k) const override { return wartosc(teksty, TekstNazwy(k)); }
    void ustawTekst(NazwaPola k, const std::string& t) override { teksty[TekstNazwy(k)] = t; }
    int indeks(NazwaPola k) const override { return wartosc(indeksy, TekstNazwy(k)); }
    bool zaznaczony(NazwaPola k) const override { return wartosc(zaznaczenia, TekstNazwy(k)); }
    std::string komorka(NazwaSiatki s, int c, int r) const override
    {
        return wartosc(komorki, std::tuple(std::string(TekstNazwy(s)), c, r));
    }
    void ustawKomorke(NazwaSiatki s, int c, int r, const std::string& t) override { komorki[{TekstNazwy(s), c, r}] = t; }
    int biezacyWiersz(NazwaSiatki s) const override { return wartosc(biezaceWiersze, TekstNazwy(s)); }
    void ustawBiezacyWiersz(NazwaSiatki s, int r) override { biezaceWiersze[TekstNazwy(s)] = r; }
    bool widoczny(NazwaPola k) const override { return wartosc(widocznosci, TekstNazwy(k)); }
    void ustawWidoczny(NazwaPola k, bool w) override { widocznosci[TekstNazwy(k)] = w; }
    void ustawKolorCzcionki(NazwaPola k, Kolor kolor) override { koloryCzcionki[TekstNazwy(k)] = kolor; }
    void ustawLewo(NazwaPola k, int piksele) override { polozeniaLewe[TekstNazwy(k)] = piksele; }

private:
    // A field the test did not set is a fault of the test, not an empty text.
    template <class Map, class Key> static typename Map::mapped_type wartosc(const Map& map, const Key& key)
    {
        const auto it = map.find(key);
        if (it == map.end()) throw std::out_of_range("field not set in the test");
        return it->second;
    }
};

} // namespace orvik
