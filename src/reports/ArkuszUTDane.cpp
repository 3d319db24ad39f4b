// The title page, the building data with its walls and other partitions, and the windows and
// doors of the audit sheet.
#include "calc/OrientacjaOkien.h"
#include "reports/ArkuszUTBloki.h"

#include <string>

namespace orvik {

namespace {

std::string Edit(int numer) { return "Edit" + std::to_string(numer); }

struct WierszAdresu {
    const char* etykieta;
    int poleBudynku;  // the investor's field is six further on
};

constexpr WierszAdresu adres[] = {
    {"Miejscowość", 1}, {"Kod pocztowy", 2}, {"Ulica", 3}, {"Numer", 4}, {"Telefon", 5}, {"Fax/e-mail", 6},
};

struct WierszDanych {
    const char* etykieta;
    const char* pole;
    bool liczba;
};

constexpr WierszDanych daneBudynku[] = {
    {"Liczba mieszkań", "Edit13", false},
    {"Liczba mieszkańców", "Edit14", false},
    {"Powierzchnia ogrzewana [m^2]", "Edit15", true},
    {"Powierzchnia przegród zewnętrznych [m^2]", "Edit109", true},
    {"Kubatura ogrzewana [m^3]", "Edit16", true},
    {"Współczynnik kształtu [1/m]", "Edit110", true},
};

struct Przegroda {
    const char* etykieta;
    const char* opis;  // the description field after the label, or none
    const char* pole;
    const char* u;
};

constexpr const char* dach = "Dach / stropodach / taras - ";
constexpr const char* stropNadPiwnica = "Strop nad piwnicą nieogrzewaną - ";
constexpr const char* scianaOddzielajaca = "Ściany oddzielające pom. ogrzewane od nieogrzewanych - ";
constexpr const char* scianaPiwnicy = "Ściany pom. ogrzewanych w piwnicy stykające się z gruntem - ";

// In the order of the main window's partition kinds.
constexpr Przegroda przegrody[] = {
    {dach, "Edit162", "Edit59", "Edit60"},
    {dach, "Edit163", "Edit148", "Edit149"},
    {dach, "Edit164", "Edit150", "Edit151"},
    {dach, "Edit165", "Edit152", "Edit153"},
    {stropNadPiwnica, "Edit166", "Edit61", "Edit62"},
    {stropNadPiwnica, "Edit167", "Edit154", "Edit155"},
    {scianaOddzielajaca, "Edit168", "Edit63", "Edit64"},
    {scianaOddzielajaca, "Edit169", "Edit156", "Edit157"},
    {"Podłoga na gruncie w pom. ogrzewanych w piwnicy - I strefa", nullptr, "Edit65", "Edit66"},
    {"Podłoga na gruncie w pom. ogrzewanych w piwnicy - II strefa", nullptr, "Edit67", "Edit68"},
    {scianaPiwnicy, "Edit170", "Edit69", "Edit70"},
    {scianaPiwnicy, "Edit171", "Edit158", "Edit159"},
    {scianaPiwnicy, "Edit172", "Edit160", "Edit161"},
    {"Strop nad przejazdem", nullptr, "Edit71", "Edit72"},
};

void TabelaAdresow(ZapisArkusza& zapis, int p1)
{
    const int h = p1 + 16;
    zapis.tekst('E', h, "Adres budynku");
    zapis.tekst('H', h, "Adres inwestora");
    int r = h;
    for (const WierszAdresu& w : adres) {
        ++r;
        zapis.tekst('C', r, w.etykieta);
        zapis.tekstPola('E', r, Edit(w.poleBudynku));
        zapis.tekstPola('H', r, Edit(w.poleBudynku + 6));
    }
    zapis.obramuj('C', h, 'J', r, {'D', 'G'});
    // Only now that the values are in: a postal code or a number such as "12/3" stays as typed.
    zapis.arkusz().setTextFormat(Zakres('C', h, 'J', r));
    zapis.pogrubienie('C', h, 'D', r);
    zapis.pogrubienie('C', h, 'J', h);
}

void TabelaInwestora(ZapisArkusza& zapis, int p1)
{
    const int r = p1 + 25;
    zapis.tekst('C', r, "Inwestor");
    zapis.tekstPola('E', r, "EInwest");
    zapis.obramuj('C', r, 'J', r, {'D'});
    zapis.pogrubienie('C', r, 'D', r);
}

void TabelaAudytu(ZapisArkusza& zapis, int p1)
{
    const int h = p1 + 28;
    zapis.tekst('C', h, "Data wykonania audytu");
    zapis.tekstPola('F', h, "MaskEdit1");
    zapis.tekst('C', h + 1, "Wykonawca audytu");
    zapis.tekstPola('F', h + 1, "EImie");
    zapis.tekst('C', h + 2, "Uprawnienia wykonawcy");
    zapis.tekstPola('F', h + 2, "EUpraw");
    // F stays empty: room for the signature.
    zapis.tekst('C', h + 3, "Podpis wykonawcy");
    zapis.obramuj('C', h, 'J', h + 3, {'E'});
    zapis.pogrubienie('C', h, 'C', h + 3);
}

void TabelaBudynku(ZapisArkusza& zapis, int p2)
{
    const int h = p2 + 8;
    int r = h - 1;
    for (const WierszDanych& w : daneBudynku) {
        ++r;
        zapis.tekst('D', r, w.etykieta);
        if (w.liczba)
            zapis.liczbaPola('I', r, w.pole);
        else
            zapis.tekstPola('I', r, w.pole);
    }
    zapis.obramuj('D', h, 'I', r, {'H'});
    zapis.pogrubienie('D', h, 'D', r);
}

// Returns the row of the walls' total.
int TabelaScian(ZapisArkusza& zapis, int p2)
{
    zapis.pogrubionyTekst('D', p2 + 15, "ŚCIANY");
    const int h = p2 + 16;
    zapis.naglowekTabeli(h, {{'D', "TYP"}, {'F', "POWIERZCHNIA [m^2]"}, {'I', "U [W/(m^2*K)]"}}, 'D', 'I');
    int r = h;
    for (int i = 1; i <= 8; ++i) {
        const std::string pole = Edit(15 + 2 * i);
        const std::string u = Edit(16 + 2 * i);
        if (!WierszDoZapisu(zapis.okno(), {pole, u})) continue;
        ++r;
        zapis.tekstPola('D', r, Edit(137 + i));
        zapis.liczbaPola('G', r, pole);
        zapis.liczbaPola('I', r, u);
    }
    const int t = r + 1;
    zapis.pogrubionyTekst('D', t, "RAZEM");
    zapis.liczbaPola('G', t, "Edit33");
    zapis.obramuj('D', h, 'J', t, {'E', 'H'});
    // The U column of the total row stays open.
    zapis.usunLinie('I', t, 'J', t, BorderEdge::Right);
    zapis.usunLinie('I', t, 'J', t, BorderEdge::Bottom);
    return t;
}

void TabelaPrzegrod(ZapisArkusza& zapis, int t)
{
    zapis.pogrubionyTekst('D', t + 2, "PRZEGRODY");
    const int g = t + 3;
    zapis.naglowekTabeli(g, {{'B', "PRZEGRODA"}, {'H', "POW. [m^2]"}, {'J', "U [W/(m^2*K)]"}}, 'B', 'K');
    int r = g;
    for (const Przegroda& p : przegrody) {
        if (!WierszDoZapisu(zapis.okno(), {p.pole, p.u})) continue;
        ++r;
        zapis.tekst('B', r, p.opis ? p.etykieta + zapis.okno().tekst(p.opis) : p.etykieta);
        zapis.liczbaPola('H', r, p.pole);
        zapis.liczbaPola('J', r, p.u);
    }
    zapis.obramuj('B', g, 'K', r, {'G', 'I'});
    // With no partition written this is the header's cell and the one below it.
    zapis.rozmiar('B', g + 1, 'B', r, 8);
}

} // namespace

void BlokTytulowy(ZapisArkusza& zapis, int p1)
{
    zapis.naglowek('F', p1 + 11, "Analiza energetyczna budynku");
    TabelaAdresow(zapis, p1);
    TabelaInwestora(zapis, p1);
    TabelaAudytu(zapis, p1);
}

void BlokDanychBudynku(ZapisArkusza& zapis, int p2)
{
    zapis.naglowek('F', p2 + 5, "Dane o budynku");
    TabelaBudynku(zapis, p2);
    TabelaPrzegrod(zapis, TabelaScian(zapis, p2));
}

void BlokOkienIDrzwi(ZapisArkusza& zapis, int p3)
{
    zapis.naglowek('F', p3 + 5, "Dane o budynku - okna i drzwi");
    const int h = p3 + 8;
    zapis.naglowekTabeli(
        h, {{'C', "ORIENT."}, {'D', "OPIS"}, {'F', "POWIERZCHNIA [m^2]"}, {'I', "U [W/(m^2*K)]"}, {'K', "TR"}}, 'C', 'K');
    int r = h;
    for (int wiersz = 1; wiersz <= static_cast<int>(LiczbaWierszyOkien); ++wiersz) {
        const int numer = NumerPolaPowierzchniOkna(wiersz);
        // A door's TR is "0,001", not "0", so that its row is written.
        if (!WierszDoZapisu(zapis.okno(), {Edit(numer), Edit(numer + 1), Edit(numer + 2)})) continue;
        ++r;
        zapis.tekstPola('C', r, KontrolkaOrientacjiOkna(static_cast<std::size_t>(wiersz - 1)));
        zapis.tekstPola('D', r, Edit(NumerOpisuOkna(wiersz)));
        zapis.liczbaPola('G', r, Edit(numer));
        zapis.liczbaPola('I', r, Edit(numer + 1));
        zapis.liczbaPola('K', r, Edit(numer + 2));
    }
    const int t = r + 1;
    zapis.pogrubionyTekst('C', t, "RAZEM");
    zapis.liczbaPola('G', t, "Edit58");
    zapis.obramuj('C', h, 'K', t, {'C', 'E', 'H', 'J', 'K'});
    // In the total row only "RAZEM" and the area total stay boxed.
    zapis.usunLinie('D', t, 'E', t, BorderEdge::Bottom);
    zapis.usunLinie('I', t, 'J', t, BorderEdge::Bottom);
    zapis.usunLinie('I', t, 'J', t, BorderEdge::Right);
    zapis.usunLinie('K', t, 'K', t, BorderEdge::Bottom);
    zapis.usunLinie('K', t, 'K', t, BorderEdge::Right);
}

} // namespace orvik
