#pragma once
// The window's fields as a plain table, for testing the calculations without windows. A field is
// kept under its control's typed name, the constant the code reads it by: a test that names a
// field no window declares, or a grid by a label's name, does not compile.
#include "calc/PolaOkna.h"

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>

namespace orvik {

// A grid's cell: the grid, its column, its row.
using AdresKomorki = std::tuple<NazwaSiatki, int, int>;

struct PorzadekKomorek {
    bool operator()(const AdresKomorki& a, const AdresKomorki& b) const
    {
        const PorzadekNazw nazwy;
        if (nazwy(std::get<0>(a), std::get<0>(b))) return true;
        if (nazwy(std::get<0>(b), std::get<0>(a))) return false;
        return std::tie(std::get<1>(a), std::get<2>(a)) < std::tie(std::get<1>(b), std::get<2>(b));
    }
};

// A failed comparison of the tables names the controls, not their bytes.
inline void PrintTo(NazwaPola nazwa, std::ostream* os) { *os << TekstNazwy(nazwa); }
template <KlasaKontrolki K> void PrintTo(NazwaKontrolki<K> nazwa, std::ostream* os) { *os << TekstNazwy(nazwa); }

class PolaWPamieci : public PolaOkna {
public:
    WartosciPol<std::string> teksty;
    WartosciPol<int> indeksy;
    WartosciPol<bool> zaznaczenia;
    std::map<AdresKomorki, std::string, PorzadekKomorek> komorki;
    WartosciPol<Kolor> koloryCzcionki;
    std::map<NazwaSiatki, int, PorzadekNazw> biezaceWiersze;
    WartosciPol<int> polozeniaLewe;
    WartosciPol<bool> widocznosci;

    std::string tekst(NazwaPola k) const override { return wartosc(teksty, k, k); }
    void ustawTekst(NazwaPola k, const std::string& t) override { teksty[k] = t; }
    int indeks(NazwaPola k) const override { return wartosc(indeksy, k, k); }
    bool zaznaczony(NazwaPola k) const override { return wartosc(zaznaczenia, k, k); }
    std::string komorka(NazwaSiatki s, int c, int r) const override { return wartosc(komorki, {s, c, r}, s); }
    void ustawKomorke(NazwaSiatki s, int c, int r, const std::string& t) override { komorki[{s, c, r}] = t; }
    int biezacyWiersz(NazwaSiatki s) const override { return wartosc(biezaceWiersze, s, s); }
    void ustawBiezacyWiersz(NazwaSiatki s, int r) override { biezaceWiersze[s] = r; }
    bool widoczny(NazwaPola k) const override { return wartosc(widocznosci, k, k); }
    void ustawWidoczny(NazwaPola k, bool w) override { widocznosci[k] = w; }
    void ustawKolorCzcionki(NazwaPola k, Kolor kolor) override { koloryCzcionki[k] = kolor; }
    void ustawLewo(NazwaPola k, int piksele) override { polozeniaLewe[k] = piksele; }

private:
    // A field the test did not set is a fault of the test, not an empty text.
    template <class Map>
    static typename Map::mapped_type wartosc(const Map& map, const typename Map::key_type& key, NazwaPola nazwa)
    {
        const auto it = map.find(key);
        if (it == map.end()) throw std::out_of_range(std::string("field not set in the test: ") + TekstNazwy(nazwa));
        return it->second;
    }
};

} // namespace orvik
