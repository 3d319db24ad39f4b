// The staging tables filled from the main window: captions and the controls' texts, copied as
// they stand (nothing is parsed or checked).
#include "reports/wydruk.h"

#include <initializer_list>

namespace orvik {

namespace {

std::string Pole(int numer) { return "Edit" + std::to_string(numer); }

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

// One grid's rows written cell by cell from column 0.
class Wypelniacz {
public:
    Wypelniacz(TStringGrid& siatka) : siatka_(siatka) {}
    void wiersz(int r, std::initializer_list<std::string> komorki)
    {
        int c = 0;
        for (const std::string& tekst : komorki) siatka_.SetCells(c++, r, tekst);
    }

private:
    TStringGrid& siatka_;
};

} // namespace

void TForm30::WypelnijTabeleRaportu()
{
    const PolaOkna& p = *pola_;
    auto t = [&p](const std::string& kontrolka) { return p.tekst(kontrolka); };
    auto e = [&p](int numer) { return p.tekst(Pole(numer)); };
    auto tabela = [this](const char* nazwa) { return Wypelniacz(Siatka(nazwa)); };

    Wypelniacz sg1 = tabela("SG1");
    sg1.wiersz(0, {"", "Adres budynku", "Adres inwestora"});
    const char* const adres[6] = {"Miejscowość", "Kod pocztowy", "Ulica", "Numer", "Telefon", "Fax/e-mail"};
    for (int r = 1; r <= 6; ++r) sg1.wiersz(r, {adres[r - 1], e(r), e(r + 6)});

    tabela("SG2").wiersz(0, {"Inwestor", t("EInwest")});

    Wypelniacz sg3 = tabela("SG3");
    sg3.wiersz(0, {"Data wykonania audytu", t("MaskEdit1")});
    sg3.wiersz(1, {"Wykonawca audytu", t("EImie")});
    sg3.wiersz(2, {"Uprawnienia wykonawcy", t("EUpraw")});
    sg3.wiersz(3, {"Podpis wykonawcy", ""});

    Wypelniacz sg4c = tabela("SG4c");
    sg4c.wiersz(0, {"Liczba mieszkań", e(13)});
    sg4c.wiersz(1, {"Liczba mieszkańców", e(14)});
    sg4c.wiersz(2, {"Powierzchnia ogrzewana [m^2]", e(15)});
    sg4c.wiersz(3, {"Powierzchnia przegród zewnętrznych [m^2]", e(109)});
    sg4c.wiersz(4, {"Kubatura ogrzewana [m^3]", e(16)});
    sg4c.wiersz(5, {"Współczynnik kształtu [1/m]", e(110)});

    Wypelniacz sg4 = tabela("SG4");
    sg4.wiersz(0, {"TYP ŚCIAN", "POWIERZCHNIA [m^2]", "U [W/(m^2*K)]"});
    for (int i = 1; i <= 8; ++i) sg4.wiersz(i, {e(137 + i), e(15 + 2 * i), e(16 + 2 * i)});
    sg4.wiersz(9, {"RAZEM", e(33), ""});

    Wypelniacz sg4a = tabela("SG4a");
    sg4a.wiersz(0, {"ORIENTACJA OKIEN/DRZWI", "POWIERZCHNIA [m^2]", "U [W/(m^2*K)]", "TR"});
    for (int r = 1; r <= 32; ++r) {
        const std::string orientacja = t("ComboBox" + std::to_string(r == 1 ? 3 : r + 3));
        const int opis = r <= 8 ? 172 + r : 181 + 4 * (r - 9);
        const int pierwsze = r <= 8 ? 31 + 3 * r : opis + 1;
        sg4a.wiersz(r, {orientacja + " - " + e(opis), e(pierwsze), e(pierwsze + 1), e(pierwsze + 2)});
    }
    sg4a.wiersz(33, {"RAZEM", e(58), "", ""});

    Wypelniacz sg4b = tabela("SG4b");
    sg4b.wiersz(0, {"PRZEGRODA", "POWIERZCHNIA [m^2]", "U [W/(m^2*K)]"});
    const std::string dach = "Dach / stropodach / taras - ";
    const std::string strop = "Strop nad piwnicą nieogrzewaną - ";
    const std::string oddzielajace = "Ściany oddzielające pom. ogrzewane od nieogrzewanych - ";
    const std::string piwnica = "Ściany pom. ogrzewanych w piwnicy stykające się z gruntem - ";
    sg4b.wiersz(1, {dach + e(162), e(59), e(60)});
    sg4b.wiersz(2, {dach + e(163), e(148), e(149)});
    sg4b.wiersz(3, {dach + e(164), e(150), e(151)});
    sg4b.wiersz(4, {dach + e(165), e(152), e(153)});
    sg4b.wiersz(5, {strop + e(166), e(61), e(62)});
    sg4b.wiersz(6, {strop + e(167), e(154), e(155)});
    sg4b.wiersz(7, {oddzielajace + e(168), e(63), e(64)});
    sg4b.wiersz(8, {oddzielajace + e(169), e(156), e(157)});
    sg4b.wiersz(9, {"Podłoga na gruncie w pom. ogrzewanych w piwnicy - I strefa", e(65), e(66)});
    sg4b.wiersz(10, {"Podłoga na gruncie w pom. ogrzewanych w piwnicy - II strefa", e(67), e(68)});
    sg4b.wiersz(11, {piwnica + e(170), e(69), e(70)});
    sg4b.wiersz(12, {piwnica + e(171), e(158), e(159)});
    sg4b.wiersz(13, {piwnica + e(172), e(160), e(161)});
    sg4b.wiersz(14, {"Strop nad przejazdem", e(71), e(72)});

    Wypelniacz sg11 = tabela("SG11");
    sg11.wiersz(0, {"RODZAJ STRAT CIEPŁA", "STRATY [GJ]"});
    for (int k = 1; k <= 9; ++k)
        sg11.wiersz(k, {std::string("Przez przenikanie - ") + RodzajePrzegrod[k - 1], p.komorka("SG2", 0, k - 1)});
    sg11.wiersz(10, {StratyPrzenikanie, e(84)});
    sg11.wiersz(11, {StratyWentylacja, e(88)});
    sg11.wiersz(12, {"ŁĄCZNE STRATY CIEPŁA", e(94)});

    Wypelniacz sg11a = tabela("SG11a");
    sg11a.wiersz(0, {"RODZAJ ZYSKÓW CIEPŁA", "ZYSKI [GJ]"});
    sg11a.wiersz(1, {ZyskiSloneczne, e(95)});
    sg11a.wiersz(2, {ZyskiWewnetrzne, e(98)});
    sg11a.wiersz(3, {"ŁĄCZNE ZYSKI CIEPŁA", e(115)});

    tabela("SG11b").wiersz(0, {"SEZONOWE ZAPOTRZEBOWANIE NA CIEPŁO DO OGRZEWANIA [GJ]", e(116)});

    Wypelniacz sg11c = tabela("SG11c");
    sg11c.wiersz(0, {WskaznikE, e(97)});
    sg11c.wiersz(1, {"Sprawdzenie wymagań prawnych", t("Label76")});
    sg11c.wiersz(2, {"Spełnienie wymagań prawnych", t("Label78")});

    Wypelniacz sg5 = tabela("SG5");
    sg5.wiersz(0, {"OBLICZENIOWE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ", "ZAPOTRZEBOWANIE [kW]"});
    for (int k = 1; k <= 9; ++k) sg5.wiersz(k, {RodzajePrzegrodWielka[k - 1], p.komorka("SG3", 0, k - 1)});
    sg5.wiersz(10, {WentylacjaPowyzej, p.komorka("SG4", 0, 0)});
    sg5.wiersz(11, {WentylacjaPonizej, p.komorka("SG4", 0, 1)});
    sg5.wiersz(12, {MocBudynku, e(85)});

    Wypelniacz sg5a = tabela("SG5a");
    sg5a.wiersz(0, {KosztyRoczne, t("LabelRoczneKoszty")});
    sg5a.wiersz(1, {KosztyMiesieczne, t("LabelMiesieczneKoszty")});

    Wypelniacz sg10 = tabela("SG10");
    sg10.wiersz(0, {"RODZAJ STRAT CIEPŁA", "STRATY [GJ]", "ZMIANA [%]", "OSZCZĘDNOŚĆ w obiekcie [%]"});
    for (int k = 1; k <= 9; ++k)
        sg10.wiersz(k, {std::string("Przez przenikanie - ") + RodzajePrzegrod[k - 1], p.komorka("StringGrid30", 0, k - 1),
                        p.komorka("StringGrid30", 1, k - 1), p.komorka("StringGrid30", 2, k - 1)});
    sg10.wiersz(10, {StratyPrzenikanie, e(126), e(121), e(146)});
    sg10.wiersz(11, {StratyWentylacja, e(127), e(122), e(147)});
    // The change of the total losses stands under the saving's heading.
    sg10.wiersz(12, {"ŁĄCZNE STRATY CIEPŁA", e(128), "", e(130)});

    Wypelniacz sg10a = tabela("SG10a");
    sg10a.wiersz(0, {"RODZAJ ZYSKÓW CIEPŁA", "ZYSKI [GJ]", "ZMIANA [%]"});
    sg10a.wiersz(1, {ZyskiSloneczne, e(123), e(131)});
    sg10a.wiersz(2, {ZyskiWewnetrzne, e(124), e(132)});
    sg10a.wiersz(3, {"ŁĄCZNE ZYSKI CIEPŁA", e(125), e(133)});

    tabela("SG10b").wiersz(0, {"SEZONOWE ZAPOTRZEBOWANIE NA CIEPŁO DO OGRZEWANIA [GJ] | zmiana [%]", e(129), e(134)});
    tabela("SG10c").wiersz(0, {WskaznikE, e(136)});

    Wypelniacz sg12 = tabela("SG12");
    sg12.wiersz(0, {"OBLICZENIOWE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ", "ZAPOTRZEBOWANIE [kW]", "ZMIANA [%]"});
    for (int k = 1; k <= 9; ++k)
        sg12.wiersz(k, {RodzajePrzegrodWielka[k - 1], p.komorka("StringGrid32", 0, k - 1), p.komorka("StringGrid32", 1, k - 1)});
    sg12.wiersz(10, {WentylacjaPowyzej, p.komorka("StringGrid31", 0, 0), p.komorka("StringGrid31", 1, 0)});
    sg12.wiersz(11, {WentylacjaPonizej, p.komorka("StringGrid31", 0, 1), p.komorka("StringGrid31", 1, 1)});
    sg12.wiersz(12, {MocBudynku, e(120), e(135)});

    Wypelniacz sg12a = tabela("SG12a");
    sg12a.wiersz(0, {"KOSZTY EKSPLOATACJI BUDYNKU", "PRZED", "PO"});
    sg12a.wiersz(1, {KosztyRoczne, t("LabelRoczneKosztyPrzed"), t("LabelRoczneKosztyPo")});
    sg12a.wiersz(2, {KosztyMiesieczne, t("LabelMiesieczneKosztyPrzed"), t("LabelMiesieczneKosztyPo")});

    Wypelniacz sg12b = tabela("SG12b");
    sg12b.wiersz(0, {"ROCZNE OSZCZĘDNOŚCI [zł/rok]", t("LabelRoczneOszczednosciZl")});
    sg12b.wiersz(1, {"ROCZNE OSZCZĘDNOŚCI [%]", t("LabelRoczneOszczednosciProc")});
}

} // namespace orvik
