#include "app/SprawdzaneDane.h"

#include "app/PolaDanych.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/WierszePrzegrod.h"

#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace orvik {

using namespace velu1;

namespace {

using S = Sprawdzenie;
constexpr RodzajLiczby R = RodzajLiczby::Rzeczywista;
constexpr RodzajLiczby I = RodzajLiczby::Calkowita;

using Kroki = std::vector<KrokSprawdzania>;

void Temperatury(Kroki& k)
{
    k.push_back({S::Wymagane, Edit83, I, "Obliczeniowa temperatura WEWNĘTRZNA", {}, ZakresTemperaturyObliczeniowej});
    k.push_back({S::ListaWymagana, ComboBox1, I, "Obliczeniowa temperatura ZEWNĘTRZNA", {},
                 ZakresTemperaturyZewnetrznej});
}

// Walls 1 to 8: area, then U; each named after the wall's short name.
void Sciany(Kroki& k, Sprawdzenie pole)
{
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::ScianaZewnetrzna)) {
        k.push_back({pole, w.pole, R, "Pole powierzchni - ściany zewnętrzne - %s", *w.opis, ZakresPowierzchni, Edit33});
        k.push_back({S::LubZero, w.u, R, "Współczynnik U - ściany zewnętrzne - %s", *w.opis, ZakresU});
    }
}

// Window and door rows 1 to 32: area, U and (in the full check) TR, each named after the row's
// orientation, not its short name.
void Okna(Kroki& k, Sprawdzenie pole, bool zTR)
{
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::Okno)) {
        k.push_back({pole, w.pole, R, "Pole powierzchni - okna i drzwi - %s", *w.orientacja, ZakresPowierzchni, Edit58});
        k.push_back({S::LubZero, w.u, R, "Współczynnik U - okna i drzwi - %s", *w.orientacja, ZakresU});
        if (zTR) k.push_back({S::LubZero, *w.tr, R, "Współczynnik TR - okna i drzwi - %s", *w.orientacja, ZakresTR});
    }
}

void TemperaturyZewnetrzne(Kroki& k)
{
    k.push_back({S::LubZero, Edit118, I, "Obliczeniowa temperatura ZEWNĘTRZNA na poddaszu nieogrzewanym", {},
                 ZakresTemperaturyZewnetrznej});
    k.push_back({S::LubZero, Edit119, I, "Obliczeniowa temperatura ZEWNĘTRZNA dla stropu nad piwnicą", {},
                 ZakresTemperaturyZewnetrznej});
}

// The group "Przegrody": area, then U of each partition, in the group's order.
void Przegrody(Kroki& k, Sprawdzenie pole)
{
    // Each kind's name in the messages; "%s" stands for the row's short name.
    const std::pair<RodzajPrzegrody, const char*> rodzaje[] = {
        {RodzajPrzegrody::Dach, "dach / stropodach / taras - %s"},
        {RodzajPrzegrody::StropNadPiwnica, "strop nad piwnicą nieogrzewaną - %s"},
        {RodzajPrzegrody::ScianaOddzielajaca, "ściany oddzielajace pomieszczenia ogrzewane od nieogrzewanych - %s"},
        {RodzajPrzegrody::PodlogaStrefa1, "podłoga na gruncie w pomieszczeniach ogrzewanych w piwnicy - I strefa"},
        {RodzajPrzegrody::PodlogaStrefa2, "podłoga na gruncie w pomieszczeniach ogrzewanych w piwnicy - II strefa"},
        {RodzajPrzegrody::ScianaPiwnicy, "ściany pomieszczeń ogrzewanych w piwnicy stykające się z gruntem - %s"},
        {RodzajPrzegrody::StropNadPrzejazdem, "strop nad przejazdem"},
    };
    for (const auto& [rodzaj, nazwa] : rodzaje) {
        for (const WierszPrzegrody& w : WierszeRodzaju(rodzaj)) {
            const std::optional<NazwaPola> opis = w.opis ? std::optional<NazwaPola>(*w.opis) : std::nullopt;
            k.push_back({pole, w.pole, R, std::string("Pole powierzchni - ") + nazwa, opis, ZakresPowierzchni});
            k.push_back({S::LubZero, w.u, R, std::string("Współczynnik U - ") + nazwa, opis, ZakresU});
        }
    }
}

void Wentylacja(Kroki& k)
{
    // A room kind's air exchange is the air stream of one room [m³/h].
    const std::tuple<NazwaEdycji, const char*, Zakres> pola[] = {
        {Edit73, "Liczba - łazienki z WC", ZakresLiczby},
        {Edit74, "Wymiana powietrza - łazienki z WC", ZakresStrumieniaPowietrza},
        {Edit75, "Liczba - kuchnie", ZakresLiczby},
        {Edit76, "Wymiana powietrza - kuchnie", ZakresStrumieniaPowietrza},
        {Edit77, "Liczba - WC", ZakresLiczby},
        {Edit78, "Wymiana powietrza - WC", ZakresStrumieniaPowietrza},
        {Edit79, "Liczba - korytarze", ZakresLiczby},
        {Edit80, "Wymiana powietrza - korytarze", ZakresStrumieniaPowietrza},
        {Edit86, "Liczba wymian - pomieszczenia", ZakresKrotnosciWymian},
        {Edit87, "Kubatura pomieszczeń ogrzewanych", ZakresKubaturyPomieszczen},
        {Edit117, "Strumień powietrza wentylacyjnego", ZakresStrumieniaPowietrza},
        // Group "Wymiana powietrza", its lower field first: the volumes of the rooms in use.
        {Edit82, "Wymiana powietrza w pomieszczeniach użytkowanych POWYŻEJ 12 h/dobę", ZakresKubatury},
        {Edit81, "Wymiana powietrza w pomieszczeniach użytkowanych PONIŻEJ 12 h/dobę", ZakresKubatury},
    };
    for (const auto& [pole, nazwa, zakres] : pola) k.push_back({S::LubZero, pole, R, nazwa, {}, zakres});
}

void MetodaDokladna(Kroki& k)
{
    for (const auto& [pole, nazwa] : {std::pair{Edit277, "Współczynnik korekcyjny Cr"},
                                      std::pair{Edit294, "Współczynnik korekcyjny Cm"},
                                      std::pair{Edit278, "Współczynnik korekcyjny Cw"}})
        k.push_back({S::Wymagane, pole, R, nazwa, {}, ZakresWspolczynnikaKorekcyjnego});
    const std::tuple<NazwaEdycji, RodzajLiczby, const char*> zyski[] = {
        {Edit279, R, "Zyski od mieszkańca"},
        {Edit280, R, "Zyski od ciepłej wody na mieszkańca"},
        {Edit292, R, "Zyski od ciepłej wody na mieszkanie"},
        {Edit293, R, "Zyski od gotowania na mieszkanie"},
        {Edit281, I, "Liczba mieszkań z dziećmi"},
        {Edit282, R, "Dodatek do dzieci"},
        {Edit283, I, "Liczba mieszkań o powierzchni do 50 m^2"},
        {Edit284, R, "Zyski od oświetlenia - mieszkania o powierzchni do 50 m^2"},
        {Edit285, R, "Zyski od urządzeń elektrycznych - mieszkania o powierzchni do 50 m^2"},
        {Edit286, I, "Liczba mieszkań o powierzchni od 50 do 100 m^2"},
        {Edit287, R, "Zyski od oświetlenia - mieszkania o powierzchni od 50 do 100 m^2"},
        {Edit288, R, "Zyski od urządzeń elektrycznych - mieszkania o powierzchni od 50 do 100 m^2"},
        {Edit289, I, "Liczba mieszkań o powierzchni powyżej 100 m^2"},
        {Edit290, R, "Zyski od oświetlenia - mieszkania o powierzchni powyżej 100 m^2"},
        {Edit291, R, "Zyski od urządzeń elektrycznych - mieszkania o powierzchni powyżej 100 m^2"},
    };
    // The whole numbers among the gains are counts of flats, the rest gains of a person or a flat [W].
    for (const auto& [pole, liczba, nazwa] : zyski)
        k.push_back({S::LubZero, pole, liczba, nazwa, {}, liczba == I ? ZakresLiczby : ZakresZyskuCiepla});
}

} // namespace

std::vector<KrokSprawdzania> KrokiSprawdzaniaObliczen(bool metodaUproszczona)
{
    Kroki k;
    k.push_back({S::Wymagane, Edit13, I, "Liczba mieszkań w budynku", {}, ZakresLiczby});
    k.push_back({S::Wymagane, Edit14, I, "Liczba zameldowanych osób", {}, ZakresLiczby});
    k.push_back({S::Wymagane, Edit15, R, "Powierzchnia ogrzewana budynku", {}, ZakresPowierzchniOgrzewanej});
    k.push_back({S::Wymagane, Edit16, R, "Kubatura ogrzewana", {}, ZakresKubaturyOgrzewanej});
    Temperatury(k);
    k.push_back({S::DaneStacji});
    Sciany(k, S::LubZero);
    k.push_back({S::Wymagane, Edit33, R, "Pole powierzchni - ściany zewnętrzne - RAZEM", {}, ZakresPowierzchni});
    Okna(k, S::LubZero, true);
    k.push_back({S::Wymagane, Edit58, R, "Pole powierzchni - okna i drzwi - RAZEM", {}, ZakresPowierzchni});
    TemperaturyZewnetrzne(k);
    Przegrody(k, S::LubZero);
    Wentylacja(k);
    if (metodaUproszczona)
        k.push_back({S::LubZero, Edit107, R, "Zyski ciepła w stosunku do wymagań normowych", {},
                     ZakresZyskowProcentowych});
    else
        MetodaDokladna(k);
    return k;
}

std::vector<KrokSprawdzania> KrokiSprawdzaniaPrzegrod()
{
    Kroki k;
    Temperatury(k);
    k.push_back({S::DaneStacji});
    Sciany(k, S::LubJeden);
    Okna(k, S::LubJeden, false);
    TemperaturyZewnetrzne(k);
    Przegrody(k, S::LubJeden);
    return k;
}

const KrokSprawdzania* KrokPola(NazwaPola pole)
{
    // Either method's steps, each field once: the methods differ only in the gains.
    static const auto kroki = [] {
        std::vector<KrokSprawdzania> wszystkie = KrokiSprawdzaniaObliczen(false);
        for (KrokSprawdzania& k : KrokiSprawdzaniaObliczen(true)) wszystkie.push_back(std::move(k));
        std::unordered_map<NazwaPola, KrokSprawdzania, SkrotNazwy> wgPola;
        for (KrokSprawdzania& k : wszystkie)
            if (k.pole) wgPola.try_emplace(*k.pole, std::move(k));
        return wgPola;
    }();
    const auto krok = kroki.find(pole);
    return krok == kroki.end() ? nullptr : &krok->second;
}

std::string NazwaZWzorca(const std::string& wzorzec, const std::string& tekstZrodla)
{
    std::string nazwa = wzorzec;
    if (const auto miejsce = nazwa.find("%s"); miejsce != std::string::npos) nazwa.replace(miejsce, 2, tekstZrodla);
    return nazwa;
}

std::string NazwaWKomunikacie(const std::string& wzorzec, const std::string& tekstZrodla)
{
    return '"' + NazwaZWzorca(wzorzec, tekstZrodla) + '"';
}

} // namespace orvik
