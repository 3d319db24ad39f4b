#include "app/SprawdzaneDane.h"

#include "app/PolaDanych.h"
#include "calc/OrientacjaOkien.h"

#include <tuple>
#include <utility>

namespace orvik {

namespace {

using S = Sprawdzenie;
constexpr RodzajLiczby R = RodzajLiczby::Rzeczywista;
constexpr RodzajLiczby I = RodzajLiczby::Calkowita;

using Kroki = std::vector<KrokSprawdzania>;

std::string Edit(int numer) { return "Edit" + std::to_string(numer); }

void Temperatury(Kroki& k)
{
    k.push_back({S::Wymagane, "Edit83", I, "Obliczeniowa temperatura WEWNĘTRZNA"});
    k.push_back({S::ListaWymagana, "ComboBox1", I, "Obliczeniowa temperatura ZEWNĘTRZNA"});
}

// Walls 1 to 8: area, then U; each named after the wall's short name.
void Sciany(Kroki& k, Sprawdzenie pole)
{
    for (int i = 1; i <= 8; ++i) {
        const std::string opis = Edit(137 + i);
        k.push_back({pole, Edit(15 + 2 * i), R, "Pole powierzchni - ściany zewnętrzne - %s", opis, true, "Edit33"});
        k.push_back({S::LubZero, Edit(16 + 2 * i), R, "Współczynnik U - ściany zewnętrzne - %s", opis, true});
    }
}

// Window and door rows 1 to 32: area, U and (in the full check) TR, each named after the row's
// orientation, not its short name.
void Okna(Kroki& k, Sprawdzenie pole, bool zTR)
{
    for (int r = 1; r <= 32; ++r) {
        const int numer = NumerPolaPowierzchniOkna(r);
        const std::string orientacja = KontrolkaOrientacjiOkna(static_cast<std::size_t>(r - 1));
        k.push_back({pole, Edit(numer), R, "Pole powierzchni - okna i drzwi - %s", orientacja, true, "Edit58"});
        k.push_back({S::LubZero, Edit(numer + 1), R, "Współczynnik U - okna i drzwi - %s", orientacja, true});
        if (zTR)
            k.push_back({S::LubZero, Edit(numer + 2), R, "Współczynnik TR - okna i drzwi - %s", orientacja, true});
    }
}

void TemperaturyZewnetrzne(Kroki& k)
{
    k.push_back({S::LubZero, "Edit118", I, "Obliczeniowa temperatura ZEWNĘTRZNA na poddaszu nieogrzewanym"});
    k.push_back({S::LubZero, "Edit119", I, "Obliczeniowa temperatura ZEWNĘTRZNA dla stropu nad piwnicą"});
}

// The group "Przegrody": area, then U of each partition, in the group's order.
void Przegrody(Kroki& k, Sprawdzenie pole)
{
    struct Przegroda {
        int pole, u, opis;  // opis 0: a fixed name
        const char* nazwa;
    };
    const Przegroda przegrody[] = {
        {59, 60, 162, "dach / stropodach / taras - %s"},
        {148, 149, 163, "dach / stropodach / taras - %s"},
        {150, 151, 164, "dach / stropodach / taras - %s"},
        {152, 153, 165, "dach / stropodach / taras - %s"},
        {61, 62, 166, "strop nad piwnicą nieogrzewaną - %s"},
        {154, 155, 167, "strop nad piwnicą nieogrzewaną - %s"},
        {63, 64, 168, "ściany oddzielajace pomieszczenia ogrzewane od nieogrzewanych - %s"},
        {156, 157, 169, "ściany oddzielajace pomieszczenia ogrzewane od nieogrzewanych - %s"},
        {65, 66, 0, "podłoga na gruncie w pomieszczeniach ogrzewanych w piwnicy - I strefa"},
        {67, 68, 0, "podłoga na gruncie w pomieszczeniach ogrzewanych w piwnicy - II strefa"},
        {69, 70, 170, "ściany pomieszczeń ogrzewanych w piwnicy stykające się z gruntem - %s"},
        {158, 159, 171, "ściany pomieszczeń ogrzewanych w piwnicy stykające się z gruntem - %s"},
        {160, 161, 172, "ściany pomieszczeń ogrzewanych w piwnicy stykające się z gruntem - %s"},
        {71, 72, 0, "strop nad przejazdem"},
    };
    for (const Przegroda& p : przegrody) {
        const std::string opis = p.opis != 0 ? Edit(p.opis) : "";
        k.push_back({pole, Edit(p.pole), R, std::string("Pole powierzchni - ") + p.nazwa, opis, true});
        k.push_back({S::LubZero, Edit(p.u), R, std::string("Współczynnik U - ") + p.nazwa, opis, true});
    }
}

void Wentylacja(Kroki& k)
{
    const std::pair<int, const char*> pola[] = {
        {73, "Liczba - łazienki z WC"},
        {74, "Wymiana powietrza - łazienki z WC"},
        {75, "Liczba - kuchnie"},
        {76, "Wymiana powietrza - kuchnie"},
        {77, "Liczba - WC"},
        {78, "Wymiana powietrza - WC"},
        {79, "Liczba - korytarze"},
        {80, "Wymiana powietrza - korytarze"},
        {86, "Liczba wymian - pomieszczenia"},
        {87, "Kubatura pomieszczeń ogrzewanych"},
        {117, "Strumień powietrza wentylacyjnego"},
        // Group "Wymiana powietrza", its lower field first.
        {82, "Wymiana powietrza w pomieszczeniach użytkowanych POWYŻEJ 12 h/dobę"},
        {81, "Wymiana powietrza w pomieszczeniach użytkowanych PONIŻEJ 12 h/dobę"},
    };
    for (const auto& [numer, nazwa] : pola) k.push_back({S::LubZero, Edit(numer), R, nazwa, "", true});
}

void MetodaDokladna(Kroki& k)
{
    k.push_back({S::Wymagane, "Edit277", R, "Współczynnik korekcyjny Cr"});
    k.push_back({S::Wymagane, "Edit294", R, "Współczynnik korekcyjny Cm"});
    k.push_back({S::Wymagane, "Edit278", R, "Współczynnik korekcyjny Cw"});
    const std::tuple<int, RodzajLiczby, const char*> zyski[] = {
        {279, R, "Zyski od mieszkańca"},
        {280, R, "Zyski od ciepłej wody na mieszkańca"},
        {292, R, "Zyski od ciepłej wody na mieszkanie"},
        {293, R, "Zyski od gotowania na mieszkanie"},
        {281, I, "Liczba mieszkań z dziećmi"},
        {282, R, "Dodatek do dzieci"},
        {283, I, "Liczba mieszkań o powierzchni do 50 m^2"},
        {284, R, "Zyski od oświetlenia - mieszkania o powierzchni do 50 m^2"},
        {285, R, "Zyski od urządzeń elektrycznych - mieszkania o powierzchni do 50 m^2"},
        {286, I, "Liczba mieszkań o powierzchni od 50 do 100 m^2"},
        {287, R, "Zyski od oświetlenia - mieszkania o powierzchni od 50 do 100 m^2"},
        {288, R, "Zyski od urządzeń elektrycznych - mieszkania o powierzchni od 50 do 100 m^2"},
        {289, I, "Liczba mieszkań o powierzchni powyżej 100 m^2"},
        {290, R, "Zyski od oświetlenia - mieszkania o powierzchni powyżej 100 m^2"},
        {291, R, "Zyski od urządzeń elektrycznych - mieszkania o powierzchni powyżej 100 m^2"},
    };
    // The whole numbers among the gains are counts of flats.
    for (const auto& [numer, liczba, nazwa] : zyski) k.push_back({S::LubZero, Edit(numer), liczba, nazwa, "", liczba == I});
}

} // namespace

std::vector<KrokSprawdzania> KrokiSprawdzaniaObliczen(bool metodaUproszczona)
{
    Kroki k;
    k.push_back({S::Wymagane, "Edit13", I, "Liczba mieszkań w budynku", "", true});
    k.push_back({S::Wymagane, "Edit14", I, "Liczba zameldowanych osób", "", true});
    k.push_back({S::Wymagane, "Edit15", R, "Powierzchnia ogrzewana budynku", "", true});
    k.push_back({S::Wymagane, "Edit16", R, "Kubatura ogrzewana", "", true});
    Temperatury(k);
    k.push_back({S::DaneStacji});
    Sciany(k, S::LubZero);
    k.push_back({S::Wymagane, "Edit33", R, "Pole powierzchni - ściany zewnętrzne - RAZEM", "", true});
    Okna(k, S::LubZero, true);
    k.push_back({S::Wymagane, "Edit58", R, "Pole powierzchni - okna i drzwi - RAZEM", "", true});
    TemperaturyZewnetrzne(k);
    Przegrody(k, S::LubZero);
    Wentylacja(k);
    if (metodaUproszczona)
        k.push_back({S::LubZero, "Edit107", R, "Zyski ciepła w stosunku do wymagań normowych"});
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
