#pragma once
// The three project windows as a plain table, for testing the project record without windows.
#include "project/OknaProjektu.h"
#include "project/PolaProjektu.h"

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace orvik {

class OknaWPamieci : public OknaProjektu {
public:
    using Klucz = std::tuple<Forma, std::string>;
    using KluczKomorki = std::tuple<Forma, std::string, int, int>;

    std::map<Klucz, std::string> teksty;
    std::map<KluczKomorki, std::string> komorki;
    std::map<Klucz, int> indeksy;
    std::map<Klucz, bool> zaznaczenia;
    std::map<Klucz, bool> zakladki;
    std::map<Klucz, int> wiersze;
    std::map<Klucz, bool> widoczne;

    std::string tekst(const PoleProjektu& p) const override { return wartosc(teksty, Klucz{p.forma, TekstNazwy(p.kontrolka)}); }
    std::string komorka(const PoleProjektu& p) const override
    {
        return wartosc(komorki, KluczKomorki{p.forma, TekstNazwy(p.kontrolka), p.kolumna, p.wiersz});
    }
    int indeks(const PoleProjektu& p) const override { return wartosc(indeksy, Klucz{p.forma, TekstNazwy(p.kontrolka)}); }
    bool zaznaczony(const PoleProjektu& p) const override { return wartosc(zaznaczenia, Klucz{p.forma, TekstNazwy(p.kontrolka)}); }
    bool zakladkaWidoczna(const PoleProjektu& p) const override
    {
        return wartosc(zakladki, Klucz{p.forma, TekstNazwy(p.kontrolka)});
    }
    int wierszSiatki(const PoleProjektu& p) const override { return wartosc(wiersze, Klucz{p.forma, TekstNazwy(p.kontrolka)}); }
    bool widoczna(Forma f, NazwaPola k) const override { return wartosc(widoczne, Klucz{f, TekstNazwy(k)}); }

private:
    // A property the test did not set is a fault of the table asking for it.
    template <class Map, class Key> static typename Map::mapped_type wartosc(const Map& map, const Key& key)
    {
        const auto it = map.find(key);
        if (it == map.end()) throw std::out_of_range("property not set in the test: " + std::get<1>(key));
        return it->second;
    }
};

} // namespace orvik
