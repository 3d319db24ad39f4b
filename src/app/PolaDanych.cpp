#include "app/PolaDanych.h"

#include "calc/OrientacjaOkien.h"
#include "calc/Paliwa.h"
#include "calc/ProdukcjaCiepla.h"

#include <string>

namespace orvik {

namespace {

using R = RodzajPolaDanych;

const std::string PodpowiedzOpisu = "max 10 znaków|Opis może składać się z maksymalnie 10 znaków";
const std::string PodpowiedzVat = "Jeśli inwestor jest płatnikiem VAT, to podaj kwotę NETTO";

std::string Edit(int numer) { return "Edit" + std::to_string(numer); }

OpisPolaDanych Etykieta(GrupaPol grupa, int wiersz, int kolumna, std::string tekst)
{
    return {.nazwa = "", .rodzaj = R::Etykieta, .grupa = grupa, .wiersz = wiersz, .kolumna = kolumna, .podpis = std::move(tekst)};
}

// A partition's short name: at most 10 characters, its number by default.
OpisPolaDanych Opis(int numer, GrupaPol grupa, int wiersz, int domyslny)
{
    return {.nazwa = Edit(numer), .rodzaj = R::Edycja, .grupa = grupa, .wiersz = wiersz, .kolumna = 0,
            .domyslny = std::to_string(domyslny), .podpowiedz = PodpowiedzOpisu, .maksDlugosc = 10, .szerokosc = 60};
}

OpisPolaDanych Liczba(const std::string& nazwa, GrupaPol grupa, int wiersz, int kolumna, int szerokosc = 80)
{
    return {.nazwa = nazwa, .rodzaj = R::Edycja, .grupa = grupa, .wiersz = wiersz, .kolumna = kolumna, .szerokosc = szerokosc};
}

OpisPolaDanych Przycisk(const std::string& nazwa, GrupaPol grupa, int wiersz, int kolumna, std::string podpis, int szerokosc)
{
    return {.nazwa = nazwa, .rodzaj = R::Przycisk, .grupa = grupa, .wiersz = wiersz, .kolumna = kolumna,
            .podpis = std::move(podpis), .szerokosc = szerokosc};
}

// One partition row: area, U and the two U buttons ("Oblicz U" and "U śr.") beside them.
void WierszPrzegrody(std::vector<OpisPolaDanych>& k, GrupaPol grupa, int wiersz, int kolumnaPola, int pole, int u,
                     int obliczU, int srednieU)
{
    k.push_back(Liczba(Edit(pole), grupa, wiersz, kolumnaPola));
    k.push_back(Liczba(Edit(u), grupa, wiersz, kolumnaPola + 1, 70));
    k.push_back(Przycisk("BitBtn" + std::to_string(obliczU), grupa, wiersz, kolumnaPola + 2, "Oblicz U", 74));
    k.push_back(Przycisk("BitBtn" + std::to_string(srednieU), grupa, wiersz, kolumnaPola + 3, "U śr.", 54));
}

std::vector<OpisGrupy> UtworzGrupy()
{
    const auto G = RodzajGrupy::Ramka;
    std::vector<OpisGrupy> g = {
        // "Dane formalne": two columns.
        {gTytulProjektu, "", G, "Tytuł projektu", 0, -1, 0, {8, 339}, 1},
        {gTypObiektu, "", G, "Typ obiektu", 0, -1, 0, {8, 339}, 1},
        {gDaneProjektanta, "", G, "Dane projektanta", 0, -1, 0, {8, 110, 339}, 2},
        {gDaneSprawdzajacego, "", G, "Dane sprawdzającego", 0, -1, 0, {8, 110, 339}, 2},
        {gData, "", G, "Data", 0, -1, 0, {8}, 1},
        {gInwestor, "", G, "Inwestor", 0, -1, 0, {8, 339}, 1},
        {gAdresBudynku, "", G, "Adres budynku", 0, -1, 1, {8, 100, 339}, 6},
        {gAdresInwestora, "", G, "Adres inwestora", 0, -1, 1, {8, 100, 339}, 6},

        // "Dane do obliczeń": one scrolling column, in screen order.
        {gDaneOgolne, "GroupBox3", G, "Dane ogólne", 1, -1, 0, {8, 230, 316}, 4},
        {gStacja, "", G, "Stacja meteorologiczna", 1, -1, 0, {}, 4},
        {gTemperatury, "", G, "Temperatury obliczeniowe", 1, -1, 0, {8, 290, 360}, 4},
        {gSciany, "", G, "Ściany zewnętrzne", 1, -1, 0, {8, 80, 230, 330, 410, 500}, 11},
        {gOkna, "", G, "Okna i drzwi", 1, -1, 0, {8, 72, 134, 210, 276, 342}, 36},
        {gTemperaturyZewnetrzne, "", G, "Obliczeniowe temperatury zewnętrzne", 1, -1, 0, {8, 230, 290}, 5},
        {gPrzegrody, "", G, "Przegrody", 1, -1, 0, {8, 80, 230, 330, 410}, 22},
        {gWentylacja, "GroupBox37", G, "Strumień powietrza wentylacyjnego", 1, -1, 0, {8, 160, 270, 400}, 8},
        {gWspolczynniki, "GroupBox83", G, "Współczynniki korekcyjne", 1, -1, 0, {8, 40}, 3, true},
        {gWymianaPowietrza, "GroupBox36", G, "Wymiana powietrza", 1, -1, 0, {8, 360}, 2},
        {gProdukcjaCiepla, "", G, "Produkcja ciepła", 1, -1, 0, {8, 340}, 1},
        {gSposobOgrzewania, "RadioGroup1", RodzajGrupy::Opcje, "Sposób ogrzewania budynku", 1, -1, 0, {}, 1, false,
         {"ciepłownia", "lokalna kotłownia"}, Cieplownia, "Potrzebne do optymalizacji przegród budynku"},
        {gKosztyCieplowni, "GroupBoxC", G, "Koszty produkcji ciepła - ciepłownia", 1, -1, 0, {8, 300}, 7},
        {gKosztyKotlowni, "GroupBoxK", G, "Koszty produkcji ciepła - lokalna kotłownia", 1, -1, 0, {8, 300, 390, 470},
         13, true},
        {gZyskiWewnetrzne, "GroupBox84", G, "Wewnętrzne zyski ciepła", 1, -1, 0, {}, 0, true},
        {gZyskiOd, "GroupBox85", G, "Zyski od:", 1, gZyskiWewnetrzne, 0, {8, 220}, 4},
        {gDzieci, "GroupBox86", G, "Dzieci", 1, gZyskiWewnetrzne, 0, {8, 220}, 2},
        {gMieszkania, "GroupBox87", G, "Mieszkania", 1, gZyskiWewnetrzne, 0, {8, 260, 340, 420, 500}, 7},
        {gZyskiProcentowe, "GroupBox7", G, "Zyski ciepła w stosunku do wymagań normowych", 1, -1, 0, {8, 120}, 3},
        {gInformacja, "", RodzajGrupy::Panel, "Aby przeprowadzić obliczenia, wybierz z menu przycisk \"OBLICZ\".", 1,
         -1, 0, {}, 1},
    };
    // The station group: the grid's twelve month columns, 46 pixels each, after the row captions.
    g[gStacja].kolumny = {8};
    for (int miesiac = 0; miesiac <= 12; ++miesiac) g[gStacja].kolumny.push_back(56 + 46 * miesiac);
    return g;
}

void FormalneDane(std::vector<OpisPolaDanych>& k)
{
    k.push_back({.nazwa = "EditTytulProjektu", .rodzaj = R::Edycja, .grupa = gTytulProjektu, .wiersz = 0, .kolumna = 0});
    k.push_back({.nazwa = "EditTypObiektu", .rodzaj = R::Edycja, .grupa = gTypObiektu, .wiersz = 0, .kolumna = 0});
    k.push_back({.nazwa = "EImie", .rodzaj = R::Edycja, .grupa = gDaneProjektanta, .wiersz = 0, .kolumna = 1,
                 .podpis = "Imię i nazwisko:"});
    k.push_back({.nazwa = "EUpraw", .rodzaj = R::Edycja, .grupa = gDaneProjektanta, .wiersz = 1, .kolumna = 1,
                 .podpis = "Uprawnienia:"});
    k.push_back({.nazwa = "EditSprawdzajacy", .rodzaj = R::Edycja, .grupa = gDaneSprawdzajacego, .wiersz = 0,
                 .kolumna = 1, .podpis = "Imię i nazwisko:"});
    k.push_back({.nazwa = "EditUprawnieniaSprawdzajacego", .rodzaj = R::Edycja, .grupa = gDaneSprawdzajacego,
                 .wiersz = 1, .kolumna = 1, .podpis = "Uprawnienia:"});
    k.push_back({.nazwa = "MaskEdit1", .rodzaj = R::Data, .grupa = gData, .wiersz = 0, .kolumna = 0});
    k.push_back({.nazwa = "EInwest", .rodzaj = R::Edycja, .grupa = gInwestor, .wiersz = 0, .kolumna = 0});

    const char* adres[] = {"miejscowość:", "kod pocztowy:", "ulica:", "numer:", "telefon:", "fax/e-mail:"};
    // The building's address first, then the investor's: the tab order follows the order here.
    for (int pierwsza : {1, 7}) {
        for (int i = 0; i < 6; ++i) {
            const std::string podpowiedz = i == 2 ? "Wpisz nazwę ulicy razem z \"ul.\" lub \"pl.\"" : "";
            k.push_back({.nazwa = Edit(pierwsza + i), .rodzaj = R::Edycja,
                         .grupa = pierwsza == 1 ? gAdresBudynku : gAdresInwestora, .wiersz = i, .kolumna = 1,
                         .podpis = adres[i], .podpowiedz = podpowiedz});
        }
    }
}

void DaneOgolneIStacja(std::vector<OpisPolaDanych>& k)
{
    k.push_back({.nazwa = "Edit13", .rodzaj = R::Edycja, .grupa = gDaneOgolne, .wiersz = 0, .kolumna = 1,
                 .podpis = "Liczba mieszkań w budynku:"});
    k.push_back({.nazwa = "Edit14", .rodzaj = R::Edycja, .grupa = gDaneOgolne, .wiersz = 1, .kolumna = 1,
                 .podpis = "Liczba zameldowanych osób:"});
    k.push_back({.nazwa = "Edit15", .rodzaj = R::Edycja, .grupa = gDaneOgolne, .wiersz = 2, .kolumna = 1,
                 .podpis = "Powierzchnia ogrzewana budynku:", .jednostka = "m²"});
    k.push_back({.nazwa = "Edit16", .rodzaj = R::Edycja, .grupa = gDaneOgolne, .wiersz = 3, .kolumna = 1,
                 .podpis = "Kubatura ogrzewana:", .jednostka = "m³"});

    k.push_back({.nazwa = "ComboBox2", .rodzaj = R::Lista, .grupa = gStacja, .wiersz = 0, .kolumna = 1,
                 .cechy = Sortowana, .rozpietosc = 6});
    k.push_back({.nazwa = "BitBtn1", .rodzaj = R::Przycisk, .grupa = gStacja, .wiersz = 0, .kolumna = 7,
                 .podpis = "Dodaj Stację",
                 .podpowiedz = "Najpierw wpisz nazwę stacji, a następnie podaj te(m) i Ld(m)", .rozpietosc = 3});
    k.push_back({.nazwa = "BitBtn2", .rodzaj = R::Przycisk, .grupa = gStacja, .wiersz = 0, .kolumna = 10,
                 .podpis = "Usuń Stację", .rozpietosc = 3});
    const char* miesiace[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    for (int m = 0; m < 12; ++m) k.push_back(Etykieta(gStacja, 1, 1 + m, miesiace[m]));
    k.push_back({.nazwa = "", .rodzaj = R::Etykieta, .grupa = gStacja, .wiersz = 2, .kolumna = 0, .podpis = "te(m)",
                 .podpowiedz = "Średnie wieloletnie temperatury miesiąca w stopniach Celsjusza|"});
    k.push_back({.nazwa = "", .rodzaj = R::Etykieta, .grupa = gStacja, .wiersz = 3, .kolumna = 0, .podpis = "Ld(m)",
                 .podpowiedz = "Liczba dni ogrzewania|"});
    k.push_back({.nazwa = "StringGrid1", .rodzaj = R::SiatkaStacji, .grupa = gStacja, .wiersz = 2, .kolumna = 1,
                 .rozpietosc = 12});

    k.push_back({.nazwa = "Edit83", .rodzaj = R::Edycja, .grupa = gTemperatury, .wiersz = 0, .kolumna = 1,
                 .podpis = "Obliczeniowa temperatura wewnętrzna tw:", .domyslny = "20", .jednostka = "°C"});
    k.push_back({.nazwa = "ComboBox1", .rodzaj = R::Lista, .grupa = gTemperatury, .wiersz = 1, .kolumna = 1,
                 .podpis = "Obliczeniowa temperatura zewnętrzna tz:", .jednostka = "°C",
                 .elementy = {"-16", "-18", "-20", "-22", "-24"}});
}

void Sciany(std::vector<OpisPolaDanych>& k)
{
    k.push_back(Etykieta(gSciany, 0, 0, "Typ ścian"));
    k.push_back(Etykieta(gSciany, 0, 1, "Pole pow. danej ściany"));
    k.push_back(Etykieta(gSciany, 1, 1, "(bez okien, drzwi)"));
    k.push_back(Etykieta(gSciany, 0, 2, "U [W/(m²·K)]"));
    for (int i = 1; i <= 8; ++i) {
        k.push_back(Opis(137 + i, gSciany, 1 + i, i));
        WierszPrzegrody(k, gSciany, 1 + i, 1, 15 + 2 * i, 16 + 2 * i, 2 + i, 29 + i);
    }
    k.push_back(Etykieta(gSciany, 10, 0, "Razem"));
    k.push_back({.nazwa = "Edit33", .rodzaj = R::Edycja, .grupa = gSciany, .wiersz = 10, .kolumna = 1,
                 .domyslny = "0", .jednostka = "m²", .cechy = Wynik, .szerokosc = 80});
    k.push_back(Przycisk("BitBtn29", gSciany, 2, 5, "Oszacuj F", 90));
    k.push_back(Przycisk("BitBtn27", gSciany, 3, 5, "Oblicz F", 90));
}

void Okna(std::vector<OpisPolaDanych>& k)
{
    // Narrow columns with wrapped headings leave the group's right side to the reference panels.
    k.push_back(Etykieta(gOkna, 0, 0, "Orientacja i opis"));
    OpisPolaDanych pole = Etykieta(gOkna, 0, 2, "Pole pow. w świetle ościeży");
    pole.szerokosc = 72;
    k.push_back(pole);
    OpisPolaDanych u = Etykieta(gOkna, 0, 3, "U [W/(m²·K)]");
    u.szerokosc = 64;
    k.push_back(u);
    k.push_back(Etykieta(gOkna, 0, 4, "TR"));
    for (int r = 1; r <= 32; ++r) {
        const int wiersz = 2 + r;
        k.push_back({.nazwa = KontrolkaOrientacjiOkna(r - 1), .rodzaj = R::ListaWyboru, .grupa = gOkna,
                     .wiersz = wiersz, .kolumna = 0, .elementy = OrientacjeOkien(), .indeks = (r - 1) % 8,
                     .szerokosc = 60});
        OpisPolaDanych opis = Opis(NumerOpisuOkna(r), gOkna, wiersz, r);
        opis.kolumna = 1;
        opis.szerokosc = 56;
        k.push_back(opis);
        const int numer = NumerPolaPowierzchniOkna(r);
        k.push_back(Liczba(Edit(numer), gOkna, wiersz, 2, 70));
        k.push_back(Liczba(Edit(numer + 1), gOkna, wiersz, 3, 60));
        k.push_back(Liczba(Edit(numer + 2), gOkna, wiersz, 4, 60));
    }
    k.push_back(Etykieta(gOkna, 35, 1, "Razem"));
    k.push_back({.nazwa = "Edit58", .rodzaj = R::Edycja, .grupa = gOkna, .wiersz = 35, .kolumna = 2,
                 .domyslny = "0", .jednostka = "m²", .cechy = Wynik, .szerokosc = 70});
}

void Przegrody(std::vector<OpisPolaDanych>& k)
{
    k.push_back({.nazwa = "Edit118", .rodzaj = R::Edycja, .grupa = gTemperaturyZewnetrzne, .wiersz = 0, .kolumna = 1,
                 .podpis = "tz na poddaszu nieogrzewanym:", .jednostka = "°C",
                 .podpowiedz = "Bez danych dachu zostaw to pole puste lub wpisz 0", .szerokosc = 60});
    k.push_back({.nazwa = "Edit119", .rodzaj = R::Edycja, .grupa = gTemperaturyZewnetrzne, .wiersz = 1, .kolumna = 1,
                 .podpis = "tz dla stropu nad piwnicą:", .jednostka = "°C", .szerokosc = 60});

    k.push_back(Etykieta(gPrzegrody, 0, 0, "Symbol"));
    k.push_back(Etykieta(gPrzegrody, 0, 1, "Pole pow. [m²]"));
    k.push_back(Etykieta(gPrzegrody, 0, 2, "U [W/(m²·K)]"));
    struct Wiersz {
        int opis, pole, u, obliczU, srednieU; // opis 0: the partition has no short name
    };
    struct Rodzaj {
        const char* tytul;
        std::vector<Wiersz> wiersze;
    };
    const Rodzaj rodzaje[] = {
        {"Dach / stropodach / taras",
         {{162, 59, 60, 11, 38}, {163, 148, 149, 20, 39}, {164, 150, 151, 21, 40}, {165, 152, 153, 22, 41}}},
        {"Strop nad piwnicą nieogrzewaną", {{166, 61, 62, 12, 42}, {167, 154, 155, 23, 43}}},
        {"Ściany oddzielajace pom. ogrzewane od nieogrzewanych", {{168, 63, 64, 13, 44}, {169, 156, 157, 24, 45}}},
        {"Podłoga na gruncie w pomieszczeniach ogrzewanych w piwnicy - I strefa", {{0, 65, 66, 14, 46}}},
        {"Podłoga na gruncie w pomieszczeniach ogrzewanych w piwnicy - II strefa", {{0, 67, 68, 15, 47}}},
        {"Ściany pom. ogrzew. w piwnicy stykające się z gruntem",
         {{170, 69, 70, 16, 48}, {171, 158, 159, 25, 49}, {172, 160, 161, 26, 50}}},
        {"Strop nad przejazdem", {{0, 71, 72, 17, 51}}},
    };
    int wiersz = 1;
    for (const Rodzaj& rodzaj : rodzaje) {
        k.push_back(Etykieta(gPrzegrody, wiersz++, 0, rodzaj.tytul));
        int numer = 1;
        for (const Wiersz& w : rodzaj.wiersze) {
            if (w.opis != 0) k.push_back(Opis(w.opis, gPrzegrody, wiersz, numer++));
            WierszPrzegrody(k, gPrzegrody, wiersz++, 1, w.pole, w.u, w.obliczU, w.srednieU);
        }
    }
}

void Wentylacja(std::vector<OpisPolaDanych>& k)
{
    k.push_back(Etykieta(gWentylacja, 0, 1, "Ilość"));
    k.push_back(Etykieta(gWentylacja, 0, 2, "Wymiana powietrza"));
    const char* pomieszczenia[] = {"Łazienki z WC", "Kuchnie", "WC", "Korytarze"};
    const char* wymiana[] = {"50", "70", "30", "15"};
    for (int i = 0; i < 4; ++i) {
        k.push_back(Etykieta(gWentylacja, 1 + i, 0, pomieszczenia[i]));
        k.push_back(Liczba(Edit(73 + 2 * i), gWentylacja, 1 + i, 1));
        k.push_back({.nazwa = Edit(74 + 2 * i), .rodzaj = R::Edycja, .grupa = gWentylacja, .wiersz = 1 + i,
                     .kolumna = 2, .domyslny = wymiana[i], .jednostka = "m³/h", .szerokosc = 80});
    }
    k.push_back(Etykieta(gWentylacja, 5, 1, "Ilość wymian"));
    k.push_back(Etykieta(gWentylacja, 5, 2, "Kubatura"));
    k.push_back(Etykieta(gWentylacja, 6, 0, "Pomieszczenia"));
    k.push_back({.nazwa = "Edit86", .rodzaj = R::Edycja, .grupa = gWentylacja, .wiersz = 6, .kolumna = 1,
                 .domyslny = "1", .szerokosc = 80});
    k.push_back({.nazwa = "Edit87", .rodzaj = R::Edycja, .grupa = gWentylacja, .wiersz = 6, .kolumna = 2,
                 .jednostka = "m³", .szerokosc = 80});
    k.push_back(Etykieta(gWentylacja, 7, 0, "Razem"));
    k.push_back({.nazwa = "Edit117", .rodzaj = R::Edycja, .grupa = gWentylacja, .wiersz = 7, .kolumna = 2,
                 .domyslny = "0", .jednostka = "m³/h", .cechy = Wynik, .szerokosc = 80});
    k.push_back(Przycisk("BitBtn18", gWentylacja, 7, 3, "Oblicz V", 90));

    k.push_back({.nazwa = "Edit277", .rodzaj = R::Edycja, .grupa = gWspolczynniki, .wiersz = 0, .kolumna = 1,
                 .podpis = "Cr", .szerokosc = 60});
    k.push_back({.nazwa = "Edit294", .rodzaj = R::Edycja, .grupa = gWspolczynniki, .wiersz = 1, .kolumna = 1,
                 .podpis = "Cm", .szerokosc = 60});
    k.push_back({.nazwa = "Edit278", .rodzaj = R::Edycja, .grupa = gWspolczynniki, .wiersz = 2, .kolumna = 1,
                 .podpis = "Cw", .podpowiedz = "Budynek wysoki lub na otwartej przestrzeni - 1,2. Inne budynki - 1.0.",
                 .szerokosc = 60});

    k.push_back({.nazwa = "Edit81", .rodzaj = R::Edycja, .grupa = gWymianaPowietrza, .wiersz = 0, .kolumna = 1,
                 .podpis = "w pomieszczeniach użytkowanych PONIŻEJ 12 h/dobę:", .jednostka = "m³"});
    k.push_back({.nazwa = "Edit82", .rodzaj = R::Edycja, .grupa = gWymianaPowietrza, .wiersz = 1, .kolumna = 1,
                 .podpis = "w pomieszczeniach użytkowanych POWYŻEJ 12 h/dobę:", .jednostka = "m³"});
}

void ZrodloCiepla(std::vector<OpisPolaDanych>& k)
{
    std::vector<std::string> produkcja;
    for (const auto& pozycja : ProdukcjaCiepla) produkcja.emplace_back(pozycja.tekst);
    k.push_back({.nazwa = "ComboBoxProdukcjaCiepla", .rodzaj = R::ListaWyboru, .grupa = gProdukcjaCiepla, .wiersz = 0,
                 .kolumna = 0, .elementy = produkcja, .indeks = KosztObliczeniowy, .szerokosc = 320});

    struct Oplata {
        int numer;
        const char* podpis;
        const char* jednostka;
    };
    const Oplata taryfa[] = {
        {89, "Opłata stała za moc", "zł/(MW*m-c)"},   {90, "Abonament", "zł/m-c"},
        {91, "Opłata zmienna za zużycie ciepła", "zł/GJ"}, {92, "Opłata stała za przesył", "zł/(MW*m-c)"},
        {93, "Opłata zmienna za przesył", "zł/GJ"},
    };
    int wiersz = 0;
    for (const Oplata& o : taryfa)
        k.push_back({.nazwa = Edit(o.numer), .rodzaj = R::Edycja, .grupa = gKosztyCieplowni, .wiersz = wiersz++,
                     .kolumna = 1, .podpis = o.podpis, .jednostka = o.jednostka, .podpowiedz = PodpowiedzVat,
                     .szerokosc = 84});
    k.push_back({.nazwa = "Edit96", .rodzaj = R::Edycja, .grupa = gKosztyCieplowni, .wiersz = 5, .kolumna = 1,
                 .podpis = "Jednostkowa cena ciepła", .jednostka = "zł/GJ", .cechy = Wynik, .szerokosc = 84});
    k.push_back(Etykieta(gKosztyCieplowni, 6, 0, "(w normowym sezonie grzewczym)"));

    std::vector<std::string> paliwa;
    for (const Paliwo& p : Paliwa) paliwa.emplace_back(p.nazwa);
    k.push_back({.nazwa = "ComboBox4", .rodzaj = R::Lista, .grupa = gKosztyKotlowni, .wiersz = 0, .kolumna = 1,
                 .podpis = "Typ paliwa", .elementy = paliwa, .szerokosc = 160});
    k.push_back({.nazwa = "Edit100", .rodzaj = R::Edycja, .grupa = gKosztyKotlowni, .wiersz = 1, .kolumna = 1,
                 .podpis = "Wartość opałowa paliwa", .szerokosc = 84});
    k.push_back({.nazwa = "Label161", .rodzaj = R::Etykieta, .grupa = gKosztyKotlowni, .wiersz = 1, .kolumna = 2,
                 .podpis = "GJ/m"});
    k.push_back({.nazwa = "Label160", .rodzaj = R::Etykieta, .grupa = gKosztyKotlowni, .wiersz = 1, .kolumna = 2,
                 .podpis = "3", .cechy = IndeksGorny});
    k.push_back({.nazwa = "Edit101", .rodzaj = R::Edycja, .grupa = gKosztyKotlowni, .wiersz = 2, .kolumna = 1,
                 .podpis = "Zużycie paliwa",
                 .podpowiedz = "jeśli nie znasz zużycia paliwa, to zostaw to pole puste", .szerokosc = 84});
    k.push_back({.nazwa = "Label163", .rodzaj = R::Etykieta, .grupa = gKosztyKotlowni, .wiersz = 2, .kolumna = 2,
                 .podpis = "m"});
    k.push_back({.nazwa = "Label168", .rodzaj = R::Etykieta, .grupa = gKosztyKotlowni, .wiersz = 2, .kolumna = 2,
                 .podpis = "3", .cechy = IndeksGorny});
    k.push_back({.nazwa = "Edit114", .rodzaj = R::Edycja, .grupa = gKosztyKotlowni, .wiersz = 3, .kolumna = 1,
                 .podpis = "Zużycie ciepła", .jednostka = "GJ/rok",
                 .podpowiedz = "jeśli nie znasz zużycia ciepła, to zostaw to pole puste", .szerokosc = 84});
    k.push_back({.nazwa = "BitBtn19", .rodzaj = R::Przycisk, .grupa = gKosztyKotlowni, .wiersz = 3, .kolumna = 3,
                 .podpis = "Oblicz zużycie paliwa",
                 .podpowiedz = "na podstawie wartości opałowej paliwa i zużycia ciepła", .szerokosc = 170});

    const Oplata koszty[] = {
        {102, "Koszty paliwa", "zł/rok"}, {103, "Koszty obsługi kotłowni", "zł/rok"}, {104, "ZUS", "zł/rok"},
        {105, "Remonty", "zł/rok"},       {106, "Dozór", "zł/rok"},                    {99, "Amortyzacja", "zł/rok"},
        {112, "Opłaty środowiskowe", "zł/rok"},
    };
    wiersz = 4;
    int pozycja = 1;
    for (const Oplata& o : koszty) {
        k.push_back({.nazwa = Edit(o.numer), .rodzaj = R::Edycja, .grupa = gKosztyKotlowni, .wiersz = wiersz,
                     .kolumna = 1, .podpis = o.podpis, .jednostka = o.jednostka, .podpowiedz = PodpowiedzVat,
                     .szerokosc = 84});
        k.push_back({.nazwa = "CheckBox" + std::to_string(pozycja++), .rodzaj = R::PoleWyboru, .grupa = gKosztyKotlowni,
                     .wiersz = wiersz++, .kolumna = 3, .podpis = "zmienna", .szerokosc = 80});
    }
    k.push_back({.nazwa = "Edit113", .rodzaj = R::Edycja, .grupa = gKosztyKotlowni, .wiersz = 11, .kolumna = 1,
                 .podpis = "Rzeczywiste roczne koszty ciepła", .jednostka = "zł", .szerokosc = 84});
    k.push_back({.nazwa = "Edit111", .rodzaj = R::Edycja, .grupa = gKosztyKotlowni, .wiersz = 12, .kolumna = 1,
                 .podpis = "Jednostkowa cena ciepła", .jednostka = "zł/GJ", .cechy = Wynik, .szerokosc = 84});
}

void Zyski(std::vector<OpisPolaDanych>& k)
{
    struct Zysk {
        int numer;
        GrupaPol grupa;
        int wiersz;
        const char* podpis;
        const char* domyslny;
        const char* jednostka;
    };
    const Zysk zyski[] = {
        {279, gZyskiOd, 0, "mieszkańca:", "65", "W"},
        {280, gZyskiOd, 1, "ciepłej wody na mieszkańca:", "15", "W"},
        {292, gZyskiOd, 2, "ciepłej wody na mieszkanie:", "25", "W"},
        {293, gZyskiOd, 3, "gotowania na mieszkanie:", "110", "W"},
        {281, gDzieci, 0, "Liczba mieszkań z dziećmi:", "", ""},
        {282, gDzieci, 1, "Dodatek od dzieci:", "15", "W"},
    };
    for (const Zysk& z : zyski)
        k.push_back({.nazwa = Edit(z.numer), .rodzaj = R::Edycja, .grupa = z.grupa, .wiersz = z.wiersz, .kolumna = 1,
                     .podpis = z.podpis, .domyslny = z.domyslny, .jednostka = z.jednostka, .szerokosc = 60});

    // Flats by floor area: a column per size class, a row per input.
    const char* klasy[] = {"< 50", "50 - 100", "> 100"};
    for (int c = 0; c < 3; ++c) k.push_back(Etykieta(gMieszkania, 0, 1 + c, klasy[c]));
    k.push_back(Etykieta(gMieszkania, 0, 4, "m²"));
    const char* wiersze[] = {"Liczba mieszkań", "Zyski od oświetlenia [W]", "Zyski od urządzeń elektrycznych [W]"};
    const char* domyslne[3][3] = {{"", "", ""}, {"15", "30", "45"}, {"95", "95", "95"}};
    for (int w = 0; w < 3; ++w) {
        k.push_back(Etykieta(gMieszkania, 1 + w, 0, wiersze[w]));
        for (int c = 0; c < 3; ++c)
            k.push_back({.nazwa = Edit(283 + 3 * c + w), .rodzaj = R::Edycja, .grupa = gMieszkania, .wiersz = 1 + w,
                         .kolumna = 1 + c, .domyslny = domyslne[w][c], .szerokosc = 60});
    }

    k.push_back({.nazwa = "Edit107", .rodzaj = R::Edycja, .grupa = gZyskiProcentowe, .wiersz = 0, .kolumna = 1,
                 .podpis = "Zyski ciepła:", .domyslny = "100", .jednostka = "%", .maksDlugosc = 3, .szerokosc = 40});
    k.push_back(Etykieta(gZyskiProcentowe, 1, 0, "100 % określa normowe zyski ciepła"));
    k.push_back(Etykieta(gZyskiProcentowe, 2, 0, "(wg PN-B-02025)"));
}

std::vector<OpisPanelu> UtworzPanele()
{
    const std::vector<int> strefy = {8, 196, 226, 256, 286, 316};
    const std::vector<std::string> naglowekStref = {"strefa:", "I", "II", "III", "IV", "V"};
    return {
        {"Panel28", gOkna, 352, 3, 326, {6, 74},
         {{"U dla okna"},
          {"szyba:"},
          {"5,1", "pojedyncza"},
          {"3,2", "podwójna (b. zły stan techniczny)"},
          {"3,0", "podwójna (średni stan techniczny)"},
          {"2,6", "podwójna (dobry stan techniczny)"},
          {"2,1", "podwójna z zasłoną z tkanin od wewnątrz"},
          {"2,0", "potrójna"},
          {"Podwójna wypełniona gazem szlachetnym"},
          {"z powłoką niskoemisyjną:"},
          {"1,9 - 1,7", "profil trzykomorowy"},
          {"1,6 - 1,5", "profil czterokomorowy"},
          {"1,5 - 1,4", "profil pięciokomorowy"},
          {"1,3 - 1,2", "profil pięciokomorowy z wkładką termiczną"},
          {"", "firmy T&&Z"},
          {"Okna nowe:"},
          {"1,9 - 1,6", "okna klasy energetycznej D"},
          {"1,6 - 1,301", "okna klasy energetycznej C"},
          {"1,3 - 1,01", "okna klasy energetycznej B"},
          {"< 1,0", "okna klasy energetycznej A"},
          {"< 0,8", "okna w standardzie pasywnym"}},
         "BitBtn28", "Więcej informacji na stronie internetowej"},
        {"Panel47", gOkna, 352, 3, 326, {6, 60},
         {{"TR dla szyby"},
          {"0,82", "pojedyncza"},
          {"0,7", "podwójna"},
          {"0,64", "potrójna"},
          {"0,64", "zespolona jednokomorowa z jedną "},
          {"", "powłoką niskoemisyjną"},
          {"0,64", "j.w. lecz z przestrzenią między szybami "},
          {"", "wypełnioną argonem"},
          {"0,55", "zespolona dwukomorowa z powłoką niskoemisyjną"},
          {"0,5", "specjalna"},
          {"TR dla drzwi"},
          {"0,001", "drzwi pełne"},
          {"TRs × P", "drzwi częściowo przeszklone, gdzie:"},
          {"", "TRs - TR szyby,"},
          {"", "P - udział szyby w polu drzwi (0 - 1)"}}},
        {"Panel95", gTemperatury, 440, 0, 200, {6, 50},
         {{"-16", "I strefa"}, {"-18", "II strefa"}, {"-20", "III strefa"}, {"-22", "IV strefa"}, {"-24", "V strefa"}}},
        {"Panel207", gTemperaturyZewnetrzne, 330, 0, 346, strefy,
         {{"tz  na poddaszu nieogrzewanym (°C)"},
          naglowekStref,
          {"U dachu > 5", "-14", "-16", "-18", "-20", "-22"},
          {"U dachu 2 - 5", "-11", "-13", "-15", "-17", "-19"},
          {"U dachu < 2", "-6", "-8", "-10", "-12", "-14"}}},
        {"Panel208", gTemperaturyZewnetrzne, 330, 0, 346, strefy,
         {{"tz  dla stropu nad piwnicą (°C)"},
          naglowekStref,
          {"Kotłownie i węzły cieplne", "+20", "+20", "+20", "+20", "+20"},
          {"bez okien, z przewodami c.o.", "+12", "+10", "+8", "+6", "+4"},
          {"bez okien, bez przewodów c.o.", "+8", "+6", "+4", "+2", "0"},
          {"z oknami, z przewodami c.o.", "+4", "+2", "0", "-1", "-2"},
          {"z oknami, bez przewodów c.o.", "0", "-2", "-4", "-5", "-6"}}},
        {"Panel520", gMieszkania, 8, 4, 560, {6, 470},
         {{"lodówka:", "40 W"},
          {"telewizor:", "35 W"},
          {"pralka, suszarka, zamrażarka, zmywarka do naczyń, czajnik elektr.:", "20 W"}}},
    };
}

std::vector<OpisPolaDanych> UtworzKontrolki()
{
    std::vector<OpisPolaDanych> k;
    FormalneDane(k);
    DaneOgolneIStacja(k);
    Sciany(k);
    Okna(k);
    Przegrody(k);
    Wentylacja(k);
    ZrodloCiepla(k);
    Zyski(k);
    return k;
}

} // namespace

const std::vector<OpisGrupy>& GrupyPolDanych()
{
    static const std::vector<OpisGrupy> grupy = UtworzGrupy();
    return grupy;
}

const std::vector<OpisPolaDanych>& KontrolkiPolDanych()
{
    static const std::vector<OpisPolaDanych> kontrolki = UtworzKontrolki();
    return kontrolki;
}

const std::vector<OpisPanelu>& PanelePomocy()
{
    static const std::vector<OpisPanelu> panele = UtworzPanele();
    return panele;
}

const std::vector<std::string>& OrientacjeOkien()
{
    static const std::vector<std::string> orientacje = {"S", "W", "N", "E", "S-W", "N-W", "N-E", "S-E"};
    return orientacje;
}

} // namespace orvik
