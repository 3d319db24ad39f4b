// The staging tables filled from the main window: captions and the controls' texts, copied as
// they stand (nothing is parsed or checked).
#include "reports/okna/WypelnianieRaportu.h"

#include "calc/NazwyOknaGlownego.h"
#include "calc/WierszePrzegrod.h"
#include "reports/okna/NazwyRaportu.h"
#include "reports/okna/TabeleRobocze.h"

#include <initializer_list>

namespace orvik {

namespace {

// The nine partition kinds in the order of the main window's result grids.
const char* const RodzajePrzegrod[9] = {
    "ściany zewnętrzne",
    "okna i drzwi",
    "dach / stropodach / taras",
    "strop nad piwnicą nieogrzewaną",
    "ściany oddzielające pom. ogrzewane od nieogrzewanych",
    "podłoga na gruncie w pom. ogrzewanych w piwnicy - I strefa",
    "podłoga na gruncie w pom. ogrzewanych w piwnicy - II strefa",
    "ściany pom. ogrzewanych w piwnicy stykające się z gruntem",
    "strop nad przejazdem",
};
const char* const RodzajePrzegrodWielka[9] = {
    "Ściany zewnętrzne",
    "Okna i drzwi",
    "Dach / stropodach / taras",
    "Strop nad piwnicą nieogrzewaną",
    "Ściany oddzielające pom. ogrzewane od nieogrzewanych",
    "Podłoga na gruncie w pom. ogrzewanych w piwnicy - I strefa",
    "Podłoga na gruncie w pom. ogrzewanych w piwnicy - II strefa",
    "Ściany pom. ogrzewanych w piwnicy stykające się z gruntem",
    "Strop nad przejazdem",
};

const char* const StratyPrzenikanie = "Łączne straty ciepła przez przenikanie w sezonie grzewczym";
const char* const StratyWentylacja = "Straty ciepła na podgrzanie powietrza wentylacyjnego w sezonie grzewczym";
const char* const ZyskiSloneczne = "Zyski ciepła od promieniowania słonecznego w sezonie grzewczym";
const char* const ZyskiWewnetrzne = "Wewnętrzne zyski ciepła w sezonie grzewczym";
const char* const WentylacjaPowyzej = "Wentylacja - pomieszczenia użytkowane powyżej 12 godzin na dobę";
const char* const WentylacjaPonizej = "Wentylacja - pomieszczenia użytkowane poniżej 12 godzin na dobę";
const char* const MocBudynku = "ŁĄCZNE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ DLA BUDYNKU";
const char* const WskaznikE =
    "WSKAŹNIK SEZONOWEGO ZAPOTRZEBOWANIA NA CIEPŁO DO OGRZEWANIA BUDYNKU [kWh/(m^3*a)]";
const char* const KosztyRoczne = "Roczne koszty ogrzewania [zł/rok]";
const char* const KosztyMiesieczne = "Miesięczne koszty ogrzewania [zł/m-c/m^2]";

// One grid's rows.
class Wypelniacz {
public:
    Wypelniacz(TStringGrid& siatka) : siatka_(siatka) {}
    void wiersz(int r, std::initializer_list<std::string> komorki) { WpiszWiersz(siatka_, r, komorki); }

private:
    TStringGrid& siatka_;
};

} // namespace

void WpiszWiersz(TStringGrid& siatka, int wiersz, std::initializer_list<std::string> komorki)
{
    int c = 0;
    for (const std::string& tekst : komorki) siatka.SetCells(c++, wiersz, tekst);
}

void WypelnijTabeleRaportu(const PolaOkna& p, const TabeleRobocze& tabele)
{
    using namespace velu1;
    auto t = [&p](NazwaPola kontrolka) { return p.tekst(kontrolka); };
    auto tabela = [&tabele](NazwaSiatki nazwa) { return Wypelniacz(tabele.Siatka(nazwa)); };

    Wypelniacz sg1 = tabela(wydruk::SG1);
    sg1.wiersz(0, {"", "Adres budynku", "Adres inwestora"});
    const char* const adres[6] = {"Miejscowość", "Kod pocztowy", "Ulica", "Numer", "Telefon", "Fax/e-mail"};
    for (std::size_t k = 0; k < 6; ++k)
        sg1.wiersz(static_cast<int>(k) + 1, {adres[k], t(PolaAdresuBudynku[k]), t(PolaAdresuInwestora[k])});

    tabela(wydruk::SG2).wiersz(0, {"Inwestor", t(EInwest)});

    Wypelniacz sg3 = tabela(wydruk::SG3);
    sg3.wiersz(0, {"Data wykonania audytu", t(MaskEdit1)});
    sg3.wiersz(1, {"Wykonawca audytu", t(EImie)});
    sg3.wiersz(2, {"Uprawnienia wykonawcy", t(EUpraw)});
    sg3.wiersz(3, {"Podpis wykonawcy", ""});

    Wypelniacz sg4c = tabela(wydruk::SG4c);
    sg4c.wiersz(0, {"Liczba mieszkań", t(Edit13)});
    sg4c.wiersz(1, {"Liczba mieszkańców", t(Edit14)});
    sg4c.wiersz(2, {"Powierzchnia ogrzewana [m^2]", t(Edit15)});
    sg4c.wiersz(3, {"Powierzchnia przegród zewnętrznych [m^2]", t(Edit109)});
    sg4c.wiersz(4, {"Kubatura ogrzewana [m^3]", t(Edit16)});
    sg4c.wiersz(5, {"Współczynnik kształtu [1/m]", t(Edit110)});

    // The partition rows in the main window's order: walls, windows, then the other partitions.
    Wypelniacz sg4 = tabela(wydruk::SG4);
    Wypelniacz sg4a = tabela(wydruk::SG4a);
    Wypelniacz sg4b = tabela(wydruk::SG4b);
    sg4.wiersz(0, {"TYP ŚCIAN", "POWIERZCHNIA [m^2]", "U [W/(m^2*K)]"});
    sg4a.wiersz(0, {"ORIENTACJA OKIEN/DRZWI", "POWIERZCHNIA [m^2]", "U [W/(m^2*K)]", "TR"});
    sg4b.wiersz(0, {"PRZEGRODA", "POWIERZCHNIA [m^2]", "U [W/(m^2*K)]"});
    int innaPrzegroda = 0;
    for (const WierszPrzegrody& w : WierszePrzegrod()) {
        if (w.rodzaj == RodzajPrzegrody::ScianaZewnetrzna) {
            sg4.wiersz(w.numer, {t(*w.opis), t(w.pole), t(w.u)});
        } else if (w.rodzaj == RodzajPrzegrody::Okno) {
            sg4a.wiersz(w.numer, {t(*w.orientacja) + " - " + t(*w.opis), t(w.pole), t(w.u), t(*w.tr)});
        } else {
            std::string nazwa = RodzajePrzegrodWielka[static_cast<int>(w.rodzaj)];
            if (w.opis) nazwa += " - " + t(*w.opis);
            sg4b.wiersz(++innaPrzegroda, {nazwa, t(w.pole), t(w.u)});
        }
    }
    sg4.wiersz(9, {"RAZEM", t(Edit33), ""});
    sg4a.wiersz(33, {"RAZEM", t(Edit58), "", ""});

    Wypelniacz sg11 = tabela(wydruk::SG11);
    sg11.wiersz(0, {"RODZAJ STRAT CIEPŁA", "STRATY [GJ]"});
    for (int k = 1; k <= 9; ++k)
        sg11.wiersz(k, {std::string("Przez przenikanie - ") + RodzajePrzegrod[k - 1], p.komorka(SG2, 0, k - 1)});
    sg11.wiersz(10, {StratyPrzenikanie, t(Edit84)});
    sg11.wiersz(11, {StratyWentylacja, t(Edit88)});
    sg11.wiersz(12, {"ŁĄCZNE STRATY CIEPŁA", t(Edit94)});

    Wypelniacz sg11a = tabela(wydruk::SG11a);
    sg11a.wiersz(0, {"RODZAJ ZYSKÓW CIEPŁA", "ZYSKI [GJ]"});
    sg11a.wiersz(1, {ZyskiSloneczne, t(Edit95)});
    sg11a.wiersz(2, {ZyskiWewnetrzne, t(Edit98)});
    sg11a.wiersz(3, {"ŁĄCZNE ZYSKI CIEPŁA", t(Edit115)});

    tabela(wydruk::SG11b).wiersz(0, {"SEZONOWE ZAPOTRZEBOWANIE NA CIEPŁO DO OGRZEWANIA [GJ]", t(Edit116)});

    Wypelniacz sg11c = tabela(wydruk::SG11c);
    sg11c.wiersz(0, {WskaznikE, t(Edit97)});
    sg11c.wiersz(1, {"Sprawdzenie wymagań prawnych", t(Label76)});
    sg11c.wiersz(2, {"Spełnienie wymagań prawnych", t(Label78)});

    Wypelniacz sg5 = tabela(wydruk::SG5);
    sg5.wiersz(0, {"OBLICZENIOWE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ", "ZAPOTRZEBOWANIE [kW]"});
    for (int k = 1; k <= 9; ++k) sg5.wiersz(k, {RodzajePrzegrodWielka[k - 1], p.komorka(SG3, 0, k - 1)});
    sg5.wiersz(10, {WentylacjaPowyzej, p.komorka(SG4, 0, 0)});
    sg5.wiersz(11, {WentylacjaPonizej, p.komorka(SG4, 0, 1)});
    sg5.wiersz(12, {MocBudynku, t(Edit85)});

    Wypelniacz sg5a = tabela(wydruk::SG5a);
    sg5a.wiersz(0, {KosztyRoczne, t(LabelRoczneKoszty)});
    sg5a.wiersz(1, {KosztyMiesieczne, t(LabelMiesieczneKoszty)});

    Wypelniacz sg10 = tabela(wydruk::SG10);
    sg10.wiersz(0, {"RODZAJ STRAT CIEPŁA", "STRATY [GJ]", "ZMIANA [%]", "OSZCZĘDNOŚĆ w obiekcie [%]"});
    for (int k = 1; k <= 9; ++k)
        sg10.wiersz(k, {std::string("Przez przenikanie - ") + RodzajePrzegrod[k - 1], p.komorka(StringGrid30, 0, k - 1),
                        p.komorka(StringGrid30, 1, k - 1), p.komorka(StringGrid30, 2, k - 1)});
    sg10.wiersz(10, {StratyPrzenikanie, t(Edit126), t(Edit121), t(Edit146)});
    sg10.wiersz(11, {StratyWentylacja, t(Edit127), t(Edit122), t(Edit147)});
    // The change of the total losses stands under the saving's heading.
    sg10.wiersz(12, {"ŁĄCZNE STRATY CIEPŁA", t(Edit128), "", t(Edit130)});

    Wypelniacz sg10a = tabela(wydruk::SG10a);
    sg10a.wiersz(0, {"RODZAJ ZYSKÓW CIEPŁA", "ZYSKI [GJ]", "ZMIANA [%]"});
    sg10a.wiersz(1, {ZyskiSloneczne, t(Edit123), t(Edit131)});
    sg10a.wiersz(2, {ZyskiWewnetrzne, t(Edit124), t(Edit132)});
    sg10a.wiersz(3, {"ŁĄCZNE ZYSKI CIEPŁA", t(Edit125), t(Edit133)});

    tabela(wydruk::SG10b).wiersz(0, {"SEZONOWE ZAPOTRZEBOWANIE NA CIEPŁO DO OGRZEWANIA [GJ] | zmiana [%]", t(Edit129), t(Edit134)});
    tabela(wydruk::SG10c).wiersz(0, {WskaznikE, t(Edit136)});

    Wypelniacz sg12 = tabela(wydruk::SG12);
    sg12.wiersz(0, {"OBLICZENIOWE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ", "ZAPOTRZEBOWANIE [kW]", "ZMIANA [%]"});
    for (int k = 1; k <= 9; ++k)
        sg12.wiersz(k, {RodzajePrzegrodWielka[k - 1], p.komorka(StringGrid32, 0, k - 1), p.komorka(StringGrid32, 1, k - 1)});
    sg12.wiersz(10, {WentylacjaPowyzej, p.komorka(StringGrid31, 0, 0), p.komorka(StringGrid31, 1, 0)});
    sg12.wiersz(11, {WentylacjaPonizej, p.komorka(StringGrid31, 0, 1), p.komorka(StringGrid31, 1, 1)});
    sg12.wiersz(12, {MocBudynku, t(Edit120), t(Edit135)});

    Wypelniacz sg12a = tabela(wydruk::SG12a);
    sg12a.wiersz(0, {"KOSZTY EKSPLOATACJI BUDYNKU", "PRZED", "PO"});
    sg12a.wiersz(1, {KosztyRoczne, t(LabelRoczneKosztyPrzed), t(LabelRoczneKosztyPo)});
    sg12a.wiersz(2, {KosztyMiesieczne, t(LabelMiesieczneKosztyPrzed), t(LabelMiesieczneKosztyPo)});

    Wypelniacz sg12b = tabela(wydruk::SG12b);
    sg12b.wiersz(0, {"ROCZNE OSZCZĘDNOŚCI [zł/rok]", t(LabelRoczneOszczednosciZl)});
    sg12b.wiersz(1, {"ROCZNE OSZCZĘDNOŚCI [%]", t(LabelRoczneOszczednosciProc)});
}

} // namespace orvik
