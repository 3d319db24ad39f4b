// The seasonal heat demand E and the design heat load Q of the audit sheet. Every row is written,
// whatever its value: a calculation not run leaves empty cells.
#include "reports/arkusz/ArkuszUTBloki.h"

#include "calc/NazwyOknaGlownego.h"

#include <string>

namespace orvik {

using namespace velu1;

namespace {

// The nine partition kinds in the order of the result grids' rows: the label of the loss in
// block E, the label of the load in block Q.
struct RodzajPrzegrody {
    const char* strata;
    const char* moc;
};

constexpr RodzajPrzegrody rodzajePrzegrod[] = {
    {"Przez przenikanie - ściany zewnętrzne", "Ściany zewnętrzne"},
    {"Przez przenikanie - okna i drzwi", "Okna i drzwi"},
    {"Przez przenikanie - dach / stropodach / taras", "Dach / stropodach / taras"},
    {"Przez przenikanie - strop nad piwnicą nieogrzewaną", "Strop nad piwnicą nieogrzewaną"},
    {"Przez przenikanie - ściany oddzielające pom. ogrzewane od nieogrzewanych",
     "Ściany oddzielające pom. ogrzewane od nieogrzewanych"},
    {"Przez przenikanie - podłoga na gruncie w pom. ogrzewanych w piwnicy - I strefa",
     "Podłoga na gruncie w pom. ogrzewanych w piwnicy - I strefa"},
    {"Przez przenikanie - podłoga na gruncie w pom. ogrzewanych w piwnicy - II strefa",
     "Podłoga na gruncie w pom. ogrzewanych w piwnicy - II strefa"},
    {"Przez przenikanie - ściany pom. ogrzewanych w piwnicy stykające się z gruntem",
     "Ściany pom. ogrzewanych w piwnicy stykające się z gruntem"},
    {"Przez przenikanie - strop nad przejazdem", "Strop nad przejazdem"},
};

struct WierszWyniku {
    const char* etykieta;
    NazwaEdycji pole;
};

// A block's title and, below it, a centred 12 pt line the workbook keeps for itself.
void TytulBloku(ZapisArkusza& zapis, int p, const std::string& tytul)
{
    zapis.naglowek('F', p + 5, tytul);
    zapis.wysrodkowanie('F', p + 6);
    zapis.rozmiar('F', p + 6, 'F', p + 6, 12);
}

void Wiersz(ZapisArkusza& zapis, int r, const std::string& etykieta, NazwaEdycji pole)
{
    zapis.tekst('B', r, etykieta);
    zapis.liczbaPola('J', r, pole);
}

void NaglowekTabeli(ZapisArkusza& zapis, int r, const char* rodzaj, const char* jednostka)
{
    zapis.naglowekTabeli(r, {{'B', rodzaj}, {'J', jednostka}}, 'B', 'K');
}

// The nine partition kinds' rows under the header row h, their numbers from a result grid's rows;
// returns the last row written.
int WierszeRodzajow(ZapisArkusza& zapis, int h, const char* RodzajPrzegrody::*etykieta, NazwaSiatki siatka)
{
    int r = h;
    for (int k = 0; k < 9; ++k) {
        ++r;
        zapis.tekst('B', r, rodzajePrzegrod[k].*etykieta);
        zapis.liczbaKomorki('J', r, siatka, 0, k);
    }
    return r;
}

void TabelaStrat(ZapisArkusza& zapis, int p4)
{
    NaglowekTabeli(zapis, p4 + 9, "RODZAJ STRAT CIEPŁA", "STRATY [GJ]");
    int r = WierszeRodzajow(zapis, p4 + 9, &RodzajPrzegrody::strata, SG2);
    constexpr WierszWyniku sumy[] = {
        {"Łączne straty ciepła przez przenikanie w sezonie grzewczym", Edit84},
        {"Straty ciepła na podgrzanie powietrza wentylacyjnego w sezonie grzewczym", Edit88},
        {"ŁĄCZNE STRATY CIEPŁA", Edit94},
    };
    for (const WierszWyniku& w : sumy) Wiersz(zapis, ++r, w.etykieta, w.pole);
    zapis.pogrubienie('B', p4 + 19, 'K', r);
    zapis.obramuj('B', p4 + 9, 'K', r, {'I'});
    zapis.rozmiar('B', p4 + 10, 'B', r + 1, 9);
}

void TabelaZyskow(ZapisArkusza& zapis, int p4)
{
    const int h = p4 + 23;
    NaglowekTabeli(zapis, h, "RODZAJ ZYSKÓW CIEPŁA", "ZYSKI [GJ]");
    Wiersz(zapis, h + 1, "Zyski ciepła od promieniowania słonecznego w sezonie grzewczym", Edit95);
    Wiersz(zapis, h + 2, "Wewnętrzne zyski ciepła w sezonie grzewczym", Edit98);
    Wiersz(zapis, h + 3, "ŁĄCZNE ZYSKI CIEPŁA", Edit115);
    zapis.pogrubienie('B', h + 3, 'K', h + 3);
    zapis.obramuj('B', h, 'K', h + 3, {'I'});
}

void TabelaZapotrzebowania(ZapisArkusza& zapis, int p4)
{
    const int r = p4 + 28;
    Wiersz(zapis, r, "SEZONOWE ZAPOTRZEBOWANIE NA CIEPŁO DO OGRZEWANIA [GJ]", Edit116);
    zapis.pogrubienie('B', r, 'K', r);
    zapis.obramuj('B', r, 'K', r, {'I'});
}

void TabelaWskaznika(ZapisArkusza& zapis, int p4)
{
    const int h = p4 + 30;
    Wiersz(zapis, h, "WSKAŹNIK SEZON. ZAPOTRZEB. NA CIEPŁO DO OGRZEWANIA [kWh/(m^3*a)]", Edit97);
    zapis.rozmiar('B', h, 'B', h, 9);
    zapis.pogrubienie('B', h, 'K', h);
    zapis.tekst('B', h + 1, "Sprawdzenie wymagań prawnych");
    zapis.tekstPola('J', h + 1, Label76);
    zapis.rozmiar('J', h + 1, 'J', h + 1, 9);
    zapis.tekst('B', h + 2, "Spełnienie wymagań prawnych");
    // Only the verdict that the requirements fail says so; a negative E or no calculation does not.
    const bool niespelnione = zapis.okno().tekst(Label78) == "Wymagania prawne nie są spełnione!";
    zapis.tekst('J', h + 2, niespelnione ? "NIE" : "TAK");
    zapis.obramuj('B', h, 'K', h + 2, {'I'});
}

} // namespace

void BlokZapotrzebowaniaNaCieplo(ZapisArkusza& zapis, int p4)
{
    TytulBloku(zapis, p4, "Sezonowe zapotrzebowanie na ciepło do ogrzewania (E)");
    TabelaStrat(zapis, p4);
    TabelaZyskow(zapis, p4);
    TabelaZapotrzebowania(zapis, p4);
    TabelaWskaznika(zapis, p4);
}

void BlokMocyCieplnej(ZapisArkusza& zapis, int p5)
{
    TytulBloku(zapis, p5, "Sezonowe zapotrzebowanie na moc cieplną (Q)");
    NaglowekTabeli(zapis, p5 + 9, "OBLICZENIOWE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ", "ZAP. [kW]");
    int r = WierszeRodzajow(zapis, p5 + 9, &RodzajPrzegrody::moc, SG3);
    zapis.tekst('B', ++r, "Wentylacja - pomieszczenia użytkowane powyżej 12 godzin na dobę");
    zapis.liczbaKomorki('J', r, SG4, 0, 0);
    zapis.tekst('B', ++r, "Wentylacja - pomieszczenia użytkowane poniżej 12 godzin na dobę");
    zapis.liczbaKomorki('J', r, SG4, 0, 1);
    Wiersz(zapis, ++r, "ŁĄCZNE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ DLA BUDYNKU", Edit85);
    zapis.pogrubienie('B', r, 'K', r);
    zapis.obramuj('B', p5 + 9, 'K', r, {'I'});
}

} // namespace orvik
