// The title page, the building data with its walls and other partitions, and the windows and
// doors of the audit sheet.
#include "calc/OrientacjaOkien.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/WierszePrzegrod.h"
#include "reports/arkusz/ArkuszUTBloki.h"

#include <string>

namespace orvik {

using namespace velu1;

namespace {

// The labels of the address rows, in the order of PolaAdresuBudynku and PolaAdresuInwestora.
constexpr const char* adres[] = {"Miejscowość", "Kod pocztowy", "Ulica", "Numer", "Telefon", "Fax/e-mail"};

struct WierszDanych {
    const char* etykieta;
    NazwaEdycji pole;
    bool liczba;
};

constexpr WierszDanych daneBudynku[] = {
    {"Liczba mieszkań", Edit13, false},
    {"Liczba mieszkańców", Edit14, false},
    {"Powierzchnia ogrzewana [m^2]", Edit15, true},
    {"Powierzchnia przegród zewnętrznych [m^2]", Edit109, true},
    {"Kubatura ogrzewana [m^3]", Edit16, true},
    {"Współczynnik kształtu [1/m]", Edit110, true},
};

// Each partition kind's label after walls and windows, followed by the row's short name where it
// has one.
const char* EtykietaPrzegrody(RodzajPrzegrody rodzaj)
{
    switch (rodzaj) {
    case RodzajPrzegrody::Dach: return "Dach / stropodach / taras - ";
    case RodzajPrzegrody::StropNadPiwnica: return "Strop nad piwnicą nieogrzewaną - ";
    case RodzajPrzegrody::ScianaOddzielajaca: return "Ściany oddzielające pom. ogrzewane od nieogrzewanych - ";
    case RodzajPrzegrody::PodlogaStrefa1: return "Podłoga na gruncie w pom. ogrzewanych w piwnicy - I strefa";
    case RodzajPrzegrody::PodlogaStrefa2: return "Podłoga na gruncie w pom. ogrzewanych w piwnicy - II strefa";
    case RodzajPrzegrody::ScianaPiwnicy: return "Ściany pom. ogrzewanych w piwnicy stykające się z gruntem - ";
    case RodzajPrzegrody::StropNadPrzejazdem: return "Strop nad przejazdem";
    default: return "";
    }
}

void TabelaAdresow(ZapisArkusza& zapis, int p1)
{
    const int h = p1 + 16;
    zapis.tekst('E', h, "Adres budynku");
    zapis.tekst('H', h, "Adres inwestora");
    int r = h;
    for (std::size_t i = 0; i < PolaAdresuBudynku.size(); ++i) {
        ++r;
        zapis.tekst('C', r, adres[i]);
        zapis.tekstPola('E', r, PolaAdresuBudynku[i]);
        zapis.tekstPola('H', r, PolaAdresuInwestora[i]);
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
    zapis.tekstPola('E', r, EInwest);
    zapis.obramuj('C', r, 'J', r, {'D'});
    zapis.pogrubienie('C', r, 'D', r);
}

void TabelaAudytu(ZapisArkusza& zapis, int p1)
{
    const int h = p1 + 28;
    zapis.tekst('C', h, "Data wykonania audytu");
    zapis.tekstPola('F', h, MaskEdit1);
    zapis.tekst('C', h + 1, "Wykonawca audytu");
    zapis.tekstPola('F', h + 1, EImie);
    zapis.tekst('C', h + 2, "Uprawnienia wykonawcy");
    zapis.tekstPola('F', h + 2, EUpraw);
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
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::ScianaZewnetrzna)) {
        if (!WierszDoZapisu(zapis.okno(), {w.pole, w.u})) continue;
        ++r;
        zapis.tekstPola('D', r, *w.opis);
        zapis.liczbaPola('G', r, w.pole);
        zapis.liczbaPola('I', r, w.u);
    }
    const int t = r + 1;
    zapis.pogrubionyTekst('D', t, "RAZEM");
    zapis.liczbaPola('G', t, Edit33);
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
    for (const WierszPrzegrody& w : WierszePrzegrod()) {
        if (w.rodzaj == RodzajPrzegrody::ScianaZewnetrzna || w.rodzaj == RodzajPrzegrody::Okno) continue;
        if (!WierszDoZapisu(zapis.okno(), {w.pole, w.u})) continue;
        ++r;
        const std::string etykieta = EtykietaPrzegrody(w.rodzaj);
        zapis.tekst('B', r, w.opis ? etykieta + zapis.okno().tekst(*w.opis) : etykieta);
        zapis.liczbaPola('H', r, w.pole);
        zapis.liczbaPola('J', r, w.u);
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
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::Okno)) {
        // A door's TR is "0,001", not "0", so that its row is written.
        if (!WierszDoZapisu(zapis.okno(), {w.pole, w.u, *w.tr})) continue;
        ++r;
        zapis.tekstPola('C', r, *w.orientacja);
        zapis.tekstPola('D', r, *w.opis);
        zapis.liczbaPola('G', r, w.pole);
        zapis.liczbaPola('I', r, w.u);
        zapis.liczbaPola('K', r, *w.tr);
    }
    const int t = r + 1;
    zapis.pogrubionyTekst('C', t, "RAZEM");
    zapis.liczbaPola('G', t, Edit58);
    zapis.obramuj('C', h, 'K', t, {'C', 'E', 'H', 'J', 'K'});
    // In the total row only "RAZEM" and the area total stay boxed.
    zapis.usunLinie('D', t, 'E', t, BorderEdge::Bottom);
    zapis.usunLinie('I', t, 'J', t, BorderEdge::Bottom);
    zapis.usunLinie('I', t, 'J', t, BorderEdge::Right);
    zapis.usunLinie('K', t, 'K', t, BorderEdge::Bottom);
    zapis.usunLinie('K', t, 'K', t, BorderEdge::Right);
}

} // namespace orvik
