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

    std::string tekst(const std::string& k) const override { return wartosc(teksty, k); }
    void ustawTekst(const std::string& k, const std::string& t) override { teksty[k] = t; }
    int indeks(const std::string& k) const override { return wartosc(indeksy, k); }
    bool zaznaczony(const std::string& k) const override { return wartosc(zaznaczenia, k); }
    std::string komorka(const std::string& s, int c, int r) const override { return wartosc(komorki, std::tuple(s, c, r)); }
    void ustawKomorke(const std::string& s, int c, int r, const std::string& t) override { komorki[{s, c, r}] = t; }
    int biezacyWiersz(const std::string& s) const override { return wartosc(biezaceWiersze, s); }
    void ustawBiezacyWiersz(const std::string& s, int r) override { biezaceWiersze[s] = r; }
    bool widoczny(const std::string& k) const override { return wartosc(widocznosci, k); }
    void ustawWidoczny(const std::string& k, bool w) override { widocznosci[k] = w; }
    void ustawKolorCzcionki(const std::string& k, Kolor kolor) override { koloryCzcionki[k] = kolor; }
    void ustawLewo(const std::string& k, int piksele) override { polozeniaLewe[k] = piksele; }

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
