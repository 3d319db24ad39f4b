#include "app/SprawdzaneDane.h"

#include "app/PolaDanych.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/WierszePrzegrod.h"

#include <optional>
#include <tuple>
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
    k.push_back({S::Wymagane, Edit83, I, "Obliczeniowa temperatura WEWNĘTRZNA"});
    k.push_back({S::ListaWymagana, ComboBox1, I, "Obliczeniowa temperatura ZEWNĘTRZNA"});
}

// Walls 1 to 8: area, then U; each named after the wall's short name.
void Sciany(Kroki& k, Sprawdzenie pole)
{
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::ScianaZewnetrzna)) {
        k.push_back({pole, w.pole, R, "Pole powierzchni - ściany zewnętrzne - %s", *w.opis, true, Edit33});
        k.push_back({S::LubZero, w.u, R, "Współczynnik U - ściany zewnętrzne - %s", *w.opis, true});
    }
}

// Window and door rows 1 to 32: area, U and (in the full check) TR, each named after the row's
// orientation, not its short name.
void Okna(Kroki& k, Sprawdzenie pole, bool zTR)
{
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::Okno)) {
        k.push_back({pole, w.pole, R, "Pole powierzchni - okna i drzwi - %s", *w.orientacja, true, Edit58});
        k.push_back({S::LubZero, w.u, R, "Współczynnik U - okna i drzwi - %s", *w.orientacja, true});
        if (zTR) k.push_back({S::LubZero, *w.tr, R, "Współczynnik TR - okna i drzwi - %s", *w.orientacja, true});
    }
}

void TemperaturyZewnetrzne(Kroki& k)
{
    k.push_back({S::LubZero, Edit118, I, "Obliczeniowa temperatura ZEWNĘTRZNA na poddaszu nieogrzewanym"});
    k.push_back({S::LubZero, Edit119, I, "Obliczeniowa temperatura ZEWNĘTRZNA dla stropu nad piwnicą"});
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
            k.push_back({pole, w.pole, R, std::string("Pole powierzchni - ") + nazwa, opis, true});
            k.push_back({S::LubZero, w.u, R, std::string("Współczynnik U - ") + nazwa, opis, true});
        }
    }
}

void Wentylacja(Kroki& k)
{
    const std::pair<NazwaEdycji, const char*> pola[] = {
        {Edit73, "Liczba - łazienki z WC"},
        {Edit74, "Wymiana powietrza - łazienki z WC"},
        {Edit75, "Liczba - kuchnie"},
        {Edit76, "Wymiana powietrza - kuchnie"},
        {Edit77, "Liczba - WC"},
        {Edit78, "Wymiana powietrza - WC"},
        {Edit79, "Liczba - korytarze"},
        {Edit80, "Wymiana powietrza - korytarze"},
        {Edit86, "Liczba wymian - pomieszczenia"},
        {Edit87, "Kubatura pomieszczeń ogrzewanych"},
        {Edit117, "Strumień powietrza wentylacyjnego"},
        // Group "Wymiana powietrza", its lower field first.
        {Edit82, "Wymiana powietrza w pomieszczeniach użytkowanych POWYŻEJ 12 h/dobę"},
        {Edit81, "Wymiana powietrza w pomieszczeniach użytkowanych PONIŻEJ 12 h/dobę"},
    };
    for (const auto& [pole, nazwa] : pola) k.push_back({S::LubZero, pole, R, nazwa, {}, true});
}

void MetodaDokladna(Kroki& k)
{
    k.push_back({S::Wymagane, Edit277, R, "Współczynnik korekcyjny Cr"});
    k.push_back({S::Wymagane, Edit294, R, "Współczynnik korekcyjny Cm"});
    k.push_back({S::Wymagane, Edit278, R, "Współczynnik korekcyjny Cw"});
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
    // The whole numbers among the gains are counts of flats.
    for (const auto& [pole, liczba, nazwa] : zyski) k.push_back({S::LubZero, pole, liczba, nazwa, {}, liczba == I});
}

} // namespace

std::vector<KrokSprawdzania> KrokiSprawdzaniaObliczen(bool metodaUproszczona)
{
    Kroki k;
    k.push_back({S::Wymagane, Edit13, I, "Liczba mieszkań w budynku", {}, true});
    k.push_back({S::Wymagane, Edit14, I, "Liczba zameldowanych osób", {}, true});
    k.push_back({S::Wymagane, Edit15, R, "Powierzchnia ogrzewana budynku", {}, true});
    k.push_back({S::Wymagane, Edit16, R, "Kubatura ogrzewana", {}, true});
    Temperatury(k);
    k.push_back({S::DaneStacji});
    Sciany(k, S::LubZero);
    k.push_back({S::Wymagane, Edit33, R, "Pole powierzchni - ściany zewnętrzne - RAZEM", {}, true});
    Okna(k, S::LubZero, true);
    k.push_back({S::Wymagane, Edit58, R, "Pole powierzchni - okna i drzwi - RAZEM", {}, true});
    TemperaturyZewnetrzne(k);
    Przegrody(k, S::LubZero);
    Wentylacja(k);
    if (metodaUproszczona)
        k.push_back({S::LubZero, Edit107, R, "Zyski ciepła w stosunku do wymagań normowych"});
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

std::string NazwaWKomunikacie(const std::string& wzorzec, const std::string& tekstZrodla)
{
    std::string nazwa = wzorzec;
    if (const auto miejsce = nazwa.find("%s"); miejsce != std::string::npos) nazwa.replace(miejsce, 2, tekstZrodla);
    return '"' + nazwa + '"';
}

} // namespace orvik
