#include "app/PolaDanych.h"

#include "app/RodzajePrzegrod.h"
#include "calc/KosztyKotlowni.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/OrientacjaOkien.h"
#include "calc/Paliwa.h"
#include "calc/WierszePrzegrod.h"
#include "calc/ProdukcjaCiepla.h"

#include <iterator>
#include <string>

namespace orvik {

using namespace velu1;

namespace {

using K = KlasaKontrolki;

const std::string PodpowiedzOpisu = "max 10 znaków|Opis może składać się z maksymalnie 10 znaków";
const std::string PodpowiedzVat = "Jeśli inwestor jest płatnikiem VAT, to podaj kwotę NETTO";


OpisKontrolki Etykieta(GrupaPol grupa, int wiersz, int kolumna, std::string tekst)
{
    return {.nazwa = {K::Etykieta}, .rodzic = grupa, .podpis = std::move(tekst), .wiersz = wiersz, .kolumna = kolumna};
}

// A partition's short name: at most 10 characters, its number by default.
OpisKontrolki Opis(const WierszPrzegrody& w, GrupaPol grupa, int wiersz)
{
    return {.nazwa = *w.opis, .rodzic = grupa, .wiersz = wiersz, .kolumna = 0, .szerokosc = 60,
            .tekst = DomyslnyOpis(w), .podpowiedz = PodpowiedzOpisu, .maksDlugosc = DlugoscOpisuPrzegrody};
}

OpisKontrolki Liczba(Nazwa nazwa, GrupaPol grupa, int wiersz, int kolumna, int szerokosc = 80)
{
    return {.nazwa = std::move(nazwa), .rodzic = grupa, .wiersz = wiersz, .kolumna = kolumna, .szerokosc = szerokosc};
}

OpisKontrolki Przycisk(Nazwa nazwa, GrupaPol grupa, int wiersz, int kolumna, std::string podpis, int szerokosc)
{
    return {.nazwa = std::move(nazwa), .rodzic = grupa, .podpis = std::move(podpis), .wiersz = wiersz,
            .kolumna = kolumna, .szerokosc = szerokosc};
}

// One partition row of a wall or partition: its short name, area, U and the two U buttons
// ("Oblicz U" and "U śr.") beside them.
void DodajWierszPrzegrody(TabelaFormy& k, GrupaPol grupa, int wiersz, const WierszPrzegrody& w)
{
    if (w.opis) k.push_back(Opis(w, grupa, wiersz));
    k.push_back(Liczba(w.pole, grupa, wiersz, 1));
    k.push_back(Liczba(w.u, grupa, wiersz, 2, 70));
    k.push_back(Przycisk(*w.obliczU, grupa, wiersz, 3, "Oblicz U", 74));
    k.push_back(Przycisk(*w.srednieU, grupa, wiersz, 4, "U śr.", 54));
}

// "Dane formalne" stands in two columns of groups, 345 pixels wide; "Dane do obliczeń" in one
// scrolling column of groups as wide as the page.
constexpr int SzerokoscGrupyFormalnej = 345;
constexpr int SzerokoscGrupyObliczen = 684;
constexpr int SzerokoscKolumnyMiesiaca = 46;
// A grid's frame on each side: the station grid is as wide as its months and that, so no scroll
// bar takes the room of its second row.
constexpr int RamkaSiatki = 2;

OpisKontrolki Formalna(GrupaPol grupa, std::string tytul, int kolumnaStrony, std::vector<int> kolumny, int wiersze)
{
    return {.nazwa = {K::Ramka}, .id = grupa, .rodzic = sFormalne, .podpis = std::move(tytul), .stos = kolumnaStrony,
            .szerokosc = SzerokoscGrupyFormalnej, .kolumny = std::move(kolumny), .wiersze = wiersze};
}

OpisKontrolki Obliczeniowa(GrupaPol grupa, Nazwa nazwa, std::string tytul, std::vector<int> kolumny, int wiersze,
                           unsigned cechy = 0)
{
    return {.nazwa = std::move(nazwa), .id = grupa, .rodzic = sPrzewijanie, .podpis = std::move(tytul), .stos = 0,
            .szerokosc = SzerokoscGrupyObliczen, .kolumny = std::move(kolumny), .wiersze = wiersze, .cechy = cechy};
}

// A group under the rows of another one, as wide as it.
OpisKontrolki Podgrupa(GrupaPol grupa, Nazwa nazwa, GrupaPol w, std::string tytul, std::vector<int> kolumny,
                       int wiersze)
{
    return {.nazwa = std::move(nazwa), .id = grupa, .rodzic = w, .podpis = std::move(tytul), .stos = 0,
            .kolumny = std::move(kolumny), .wiersze = wiersze};
}

void Grupy(TabelaFormy& g)
{
    const Nazwa ramka{K::Ramka};
    g.push_back(Formalna(gTytulProjektu, "Tytuł projektu", 0, {8, 339}, 1));
    g.push_back(Formalna(gTypObiektu, "Typ obiektu", 0, {8, 339}, 1));
    g.push_back(Formalna(gDaneProjektanta, "Dane projektanta", 0, {8, 110, 339}, 2));
    g.push_back(Formalna(gDaneSprawdzajacego, "Dane sprawdzającego", 0, {8, 110, 339}, 2));
    g.push_back(Formalna(gData, "Data", 0, {8}, 1));
    g.push_back(Formalna(gInwestor, "Inwestor", 0, {8, 339}, 1));
    g.push_back(Formalna(gAdresBudynku, "Adres budynku", 1, {8, 100, 339}, 6));
    g.push_back(Formalna(gAdresInwestora, "Adres inwestora", 1, {8, 100, 339}, 6));

    g.push_back({.nazwa = ScrollBox2, .id = sPrzewijanie, .rodzic = sObliczenia, .cechy = WypelniaRodzica});
    // The station group: the grid's twelve month columns after the row captions.
    std::vector<int> miesiace = {8};
    for (int miesiac = 0; miesiac <= 12; ++miesiac) miesiace.push_back(56 + SzerokoscKolumnyMiesiaca * miesiac);
    g.push_back(Obliczeniowa(gDaneOgolne, GroupBox3, "Dane ogólne", {8, 230, 316}, 4));
    g.push_back(Obliczeniowa(gStacja, ramka, "Stacja meteorologiczna", miesiace, 4));
    g.push_back(Obliczeniowa(gTemperatury, ramka, "Temperatury obliczeniowe", {8, 290, 360}, 4));
    g.push_back(Obliczeniowa(gSciany, ramka, "Ściany zewnętrzne", {8, 80, 230, 330, 410, 500}, 11));
    g.push_back(Obliczeniowa(gOkna, ramka, "Okna i drzwi", {8, 72, 134, 210, 276, 342}, 36));
    g.push_back(Obliczeniowa(gTemperaturyZewnetrzne, ramka, "Obliczeniowe temperatury zewnętrzne", {8, 230, 290}, 5));
    g.push_back(Obliczeniowa(gPrzegrody, ramka, "Przegrody", {8, 80, 230, 330, 410}, 22));
    g.push_back(Obliczeniowa(gWentylacja, GroupBox37, "Strumień powietrza wentylacyjnego", {8, 160, 270, 400}, 8));
    g.push_back(Obliczeniowa(gWspolczynniki, GroupBox83, "Współczynniki korekcyjne", {8, 40}, 3, Ukryta));
    g.push_back(Obliczeniowa(gWymianaPowietrza, GroupBox36, "Wymiana powietrza", {8, 360}, 2));
    g.push_back(Obliczeniowa(gProdukcjaCiepla, ramka, "Produkcja ciepła", {8, 340}, 1));
    OpisKontrolki sposob = Obliczeniowa(gSposobOgrzewania, RadioGroup1, "Sposób ogrzewania budynku", {}, 1);
    sposob.elementy = {"ciepłownia", "lokalna kotłownia"};
    sposob.indeks = Cieplownia;
    sposob.podpowiedz = "Potrzebne do optymalizacji przegród budynku";
    g.push_back(sposob);
    g.push_back(Obliczeniowa(gKosztyCieplowni, GroupBoxC, "Koszty produkcji ciepła - ciepłownia", {8, 300}, 7));
    g.push_back(Obliczeniowa(gKosztyKotlowni, GroupBoxK, "Koszty produkcji ciepła - lokalna kotłownia",
                             {8, 300, 390, 470}, 13, Ukryta));
    g.push_back(Obliczeniowa(gZyskiWewnetrzne, GroupBox84, "Wewnętrzne zyski ciepła", {}, 0, Ukryta));
    g.push_back(Podgrupa(gZyskiOd, GroupBox85, gZyskiWewnetrzne, "Zyski od:", {8, 220}, 4));
    g.push_back(Podgrupa(gDzieci, GroupBox86, gZyskiWewnetrzne, "Dzieci", {8, 220}, 2));
    g.push_back(Podgrupa(gMieszkania, GroupBox87, gZyskiWewnetrzne, "Mieszkania", {8, 260, 340, 420, 500}, 7));
    g.push_back(
        Obliczeniowa(gZyskiProcentowe, GroupBox7, "Zyski ciepła w stosunku do wymagań normowych", {8, 120}, 3));
    OpisKontrolki informacja = Obliczeniowa(gInformacja, {K::Panel},
                                            "Aby przeprowadzić obliczenia, wybierz z menu przycisk \"OBLICZ\".", {}, 1,
                                            Pogrubiona);
    informacja.wysokosc = 32;
    informacja.kolor = clGreen;
    informacja.kolorCzcionki = clWhite;
    g.push_back(informacja);
}

void FormalneDane(TabelaFormy& k)
{
    k.push_back({.nazwa = EditTytulProjektu, .rodzic = gTytulProjektu, .wiersz = 0, .kolumna = 0});
    k.push_back({.nazwa = EditTypObiektu, .rodzic = gTypObiektu, .wiersz = 0, .kolumna = 0});
    k.push_back({.nazwa = EImie, .rodzic = gDaneProjektanta, .podpis = "Imię i nazwisko:", .wiersz = 0, .kolumna = 1});
    k.push_back({.nazwa = EUpraw, .rodzic = gDaneProjektanta, .podpis = "Uprawnienia:", .wiersz = 1, .kolumna = 1});
    k.push_back({.nazwa = EditSprawdzajacy, .rodzic = gDaneSprawdzajacego, .podpis = "Imię i nazwisko:", .wiersz = 0,
                 .kolumna = 1});
    k.push_back({.nazwa = EditUprawnieniaSprawdzajacego, .rodzic = gDaneSprawdzajacego, .podpis = "Uprawnienia:",
                 .wiersz = 1, .kolumna = 1});
    k.push_back({.nazwa = MaskEdit1, .rodzic = gData, .wiersz = 0, .kolumna = 0});
    k.push_back({.nazwa = EInwest, .rodzic = gInwestor, .wiersz = 0, .kolumna = 0});

    const char* adres[] = {"miejscowość:", "kod pocztowy:", "ulica:", "numer:", "telefon:", "fax/e-mail:"};
    // The building's address first, then the investor's: the tab order follows the order here.
    const std::pair<GrupaPol, const std::array<NazwaEdycji, 6>&> adresy[] = {
        {gAdresBudynku, PolaAdresuBudynku}, {gAdresInwestora, PolaAdresuInwestora}};
    for (const auto& [grupa, pola] : adresy) {
        for (std::size_t i = 0; i < pola.size(); ++i) {
            const std::string podpowiedz = i == 2 ? "Wpisz nazwę ulicy razem z \"ul.\" lub \"pl.\"" : "";
            k.push_back({.nazwa = pola[i], .rodzic = grupa, .podpis = adres[i], .wiersz = static_cast<int>(i),
                         .kolumna = 1, .podpowiedz = podpowiedz});
        }
    }
}

void DaneOgolneIStacja(TabelaFormy& k)
{
    k.push_back({.nazwa = Edit13, .rodzic = gDaneOgolne, .podpis = "Liczba mieszkań w budynku:", .wiersz = 0,
                 .kolumna = 1});
    k.push_back({.nazwa = Edit14, .rodzic = gDaneOgolne, .podpis = "Liczba zameldowanych osób:", .wiersz = 1,
                 .kolumna = 1});
    k.push_back({.nazwa = Edit15, .rodzic = gDaneOgolne, .podpis = "Powierzchnia ogrzewana budynku:", .wiersz = 2,
                 .kolumna = 1, .jednostka = "m²"});
    k.push_back({.nazwa = Edit16, .rodzic = gDaneOgolne, .podpis = "Kubatura ogrzewana:", .wiersz = 3, .kolumna = 1,
                 .jednostka = "m³"});

    k.push_back({.nazwa = ComboBox2, .rodzic = gStacja, .wiersz = 0, .kolumna = 1, .rozpietosc = 6,
                 .cechy = Sortowana});
    k.push_back({.nazwa = BitBtn1, .rodzic = gStacja, .podpis = "Dodaj Stację", .wiersz = 0, .kolumna = 7,
                 .rozpietosc = 3, .podpowiedz = "Najpierw wpisz nazwę stacji, a następnie podaj te(m) i Ld(m)"});
    k.push_back({.nazwa = BitBtn2, .rodzic = gStacja, .podpis = "Usuń Stację", .wiersz = 0, .kolumna = 10,
                 .rozpietosc = 3});
    const char* miesiace[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    for (int m = 0; m < 12; ++m) k.push_back(Etykieta(gStacja, 1, 1 + m, miesiace[m]));
    k.push_back({.nazwa = {K::Etykieta}, .rodzic = gStacja, .podpis = "te(m)", .wiersz = 2, .kolumna = 0,
                 .podpowiedz = "Średnie wieloletnie temperatury miesiąca w stopniach Celsjusza|"});
    k.push_back({.nazwa = {K::Etykieta}, .rodzic = gStacja, .podpis = "Ld(m)", .wiersz = 3, .kolumna = 0,
                 .podpowiedz = "Liczba dni ogrzewania|"});
    // The twelve months' columns, a row of te(m) and one of Ld(m), in cells the user types into.
    k.push_back({.nazwa = StringGrid1, .rodzic = gStacja, .wiersz = 2, .kolumna = 1,
                 .szerokosc = 12 * SzerokoscKolumnyMiesiaca + 2 * RamkaSiatki, .cechy = Edytowalna,
                 .siatka = {.kolumny = 12, .wiersze = 2, .szerokoscKolumny = SzerokoscKolumnyMiesiaca,
                            .wysokoscWiersza = MetrykiFormularza.wysokoscWiersza - 2}});

    k.push_back({.nazwa = Edit83, .rodzic = gTemperatury, .podpis = "Obliczeniowa temperatura wewnętrzna tw:",
                 .wiersz = 0, .kolumna = 1, .tekst = "20", .jednostka = "°C"});
    k.push_back({.nazwa = ComboBox1, .rodzic = gTemperatury, .podpis = "Obliczeniowa temperatura zewnętrzna tz:",
                 .wiersz = 1, .kolumna = 1, .jednostka = "°C", .elementy = {"-16", "-18", "-20", "-22", "-24"}});
}

void Sciany(TabelaFormy& k)
{
    k.push_back(Etykieta(gSciany, 0, 0, "Typ ścian"));
    k.push_back(Etykieta(gSciany, 0, 1, "Pole pow. danej ściany"));
    k.push_back(Etykieta(gSciany, 1, 1, "(bez okien, drzwi)"));
    k.push_back(Etykieta(gSciany, 0, 2, "U [W/(m²·K)]"));
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::ScianaZewnetrzna))
        DodajWierszPrzegrody(k, gSciany, 1 + w.numer, w);
    k.push_back(Etykieta(gSciany, 10, 0, "Razem"));
    k.push_back({.nazwa = Edit33, .rodzic = gSciany, .wiersz = 10, .kolumna = 1, .szerokosc = 80, .tekst = "0",
                 .jednostka = "m²", .cechy = Wynik});
    k.push_back(Przycisk(BitBtn29, gSciany, 2, 5, "Oszacuj F", 90));
    k.push_back(Przycisk(BitBtn27, gSciany, 3, 5, "Oblicz F", 90));
}

void Okna(TabelaFormy& k)
{
    // Narrow columns with wrapped headings leave the group's right side to the reference panels.
    k.push_back(Etykieta(gOkna, 0, 0, "Orientacja i opis"));
    OpisKontrolki pole = Etykieta(gOkna, 0, 2, "Pole pow. w świetle ościeży");
    pole.szerokosc = 72;
    k.push_back(pole);
    OpisKontrolki u = Etykieta(gOkna, 0, 3, "U [W/(m²·K)]");
    u.szerokosc = 64;
    k.push_back(u);
    k.push_back(Etykieta(gOkna, 0, 4, "TR"));
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::Okno)) {
        const int wiersz = 2 + w.numer;
        k.push_back({.nazwa = *w.orientacja, .rodzic = gOkna, .wiersz = wiersz, .kolumna = 0, .szerokosc = 60,
                     .elementy = OrientacjeOkien(), .indeks = (w.numer - 1) % 8, .cechy = ListaWyboru});
        OpisKontrolki opis = Opis(w, gOkna, wiersz);
        opis.kolumna = 1;
        opis.szerokosc = 56;
        k.push_back(opis);
        k.push_back(Liczba(w.pole, gOkna, wiersz, 2, 70));
        k.push_back(Liczba(w.u, gOkna, wiersz, 3, 60));
        k.push_back(Liczba(*w.tr, gOkna, wiersz, 4, 60));
    }
    k.push_back(Etykieta(gOkna, 35, 1, "Razem"));
    k.push_back({.nazwa = Edit58, .rodzic = gOkna, .wiersz = 35, .kolumna = 2, .szerokosc = 70, .tekst = "0",
                 .jednostka = "m²", .cechy = Wynik});
}

void Przegrody(TabelaFormy& k)
{
    k.push_back({.nazwa = Edit118, .rodzic = gTemperaturyZewnetrzne, .podpis = "tz na poddaszu nieogrzewanym:",
                 .wiersz = 0, .kolumna = 1, .szerokosc = 60, .jednostka = "°C",
                 .podpowiedz = "Bez danych dachu zostaw to pole puste lub wpisz 0"});
    k.push_back({.nazwa = Edit119, .rodzic = gTemperaturyZewnetrzne, .podpis = "tz dla stropu nad piwnicą:",
                 .wiersz = 1, .kolumna = 1, .szerokosc = 60, .jednostka = "°C"});

    k.push_back(Etykieta(gPrzegrody, 0, 0, "Symbol"));
    k.push_back(Etykieta(gPrzegrody, 0, 1, "Pole pow. [m²]"));
    k.push_back(Etykieta(gPrzegrody, 0, 2, "U [W/(m²·K)]"));
    // Each kind after walls and windows: its caption over its rows.
    int wiersz = 1;
    for (int r = static_cast<int>(RodzajPrzegrody::Dach); r < LiczbaRodzajowPrzegrod; ++r) {
        k.push_back(Etykieta(gPrzegrody, wiersz++, 0, std::string(NazwyRodzajowPrzegrod[static_cast<std::size_t>(r)])));
        for (const WierszPrzegrody& w : WierszeRodzaju(static_cast<RodzajPrzegrody>(r)))
            DodajWierszPrzegrody(k, gPrzegrody, wiersz++, w);
    }
}

void Wentylacja(TabelaFormy& k)
{
    k.push_back(Etykieta(gWentylacja, 0, 1, "Ilość"));
    k.push_back(Etykieta(gWentylacja, 0, 2, "Wymiana powietrza"));
    const char* pomieszczenia[] = {"Łazienki z WC", "Kuchnie", "WC", "Korytarze"};
    const char* wymiana[] = {"50", "70", "30", "15"};
    const NazwaEdycji ilosci[] = {Edit73, Edit75, Edit77, Edit79};
    const NazwaEdycji wymiany[] = {Edit74, Edit76, Edit78, Edit80};
    for (int i = 0; i < 4; ++i) {
        k.push_back(Etykieta(gWentylacja, 1 + i, 0, pomieszczenia[i]));
        k.push_back(Liczba(ilosci[i], gWentylacja, 1 + i, 1));
        k.push_back({.nazwa = wymiany[i], .rodzic = gWentylacja, .wiersz = 1 + i, .kolumna = 2, .szerokosc = 80,
                     .tekst = wymiana[i], .jednostka = "m³/h"});
    }
    k.push_back(Etykieta(gWentylacja, 5, 1, "Ilość wymian"));
    k.push_back(Etykieta(gWentylacja, 5, 2, "Kubatura"));
    k.push_back(Etykieta(gWentylacja, 6, 0, "Pomieszczenia"));
    k.push_back({.nazwa = Edit86, .rodzic = gWentylacja, .wiersz = 6, .kolumna = 1, .szerokosc = 80, .tekst = "1"});
    k.push_back({.nazwa = Edit87, .rodzic = gWentylacja, .wiersz = 6, .kolumna = 2, .szerokosc = 80,
                 .jednostka = "m³"});
    k.push_back(Etykieta(gWentylacja, 7, 0, "Razem"));
    k.push_back({.nazwa = Edit117, .rodzic = gWentylacja, .wiersz = 7, .kolumna = 2, .szerokosc = 80, .tekst = "0",
                 .jednostka = "m³/h", .cechy = Wynik});
    k.push_back(Przycisk(BitBtn18, gWentylacja, 7, 3, "Oblicz V", 90));

    k.push_back({.nazwa = Edit277, .rodzic = gWspolczynniki, .podpis = "Cr", .wiersz = 0, .kolumna = 1,
                 .szerokosc = 60});
    k.push_back({.nazwa = Edit294, .rodzic = gWspolczynniki, .podpis = "Cm", .wiersz = 1, .kolumna = 1,
                 .szerokosc = 60});
    k.push_back({.nazwa = Edit278, .rodzic = gWspolczynniki, .podpis = "Cw", .wiersz = 2, .kolumna = 1,
                 .szerokosc = 60,
                 .podpowiedz = "Budynek wysoki lub na otwartej przestrzeni - 1,2. Inne budynki - 1.0."});

    k.push_back({.nazwa = Edit81, .rodzic = gWymianaPowietrza,
                 .podpis = "w pomieszczeniach użytkowanych PONIŻEJ 12 h/dobę:", .wiersz = 0, .kolumna = 1,
                 .jednostka = "m³"});
    k.push_back({.nazwa = Edit82, .rodzic = gWymianaPowietrza,
                 .podpis = "w pomieszczeniach użytkowanych POWYŻEJ 12 h/dobę:", .wiersz = 1, .kolumna = 1,
                 .jednostka = "m³"});
}

void ZrodloCiepla(TabelaFormy& k)
{
    std::vector<std::string> produkcja;
    for (const auto& pozycja : ProdukcjaCiepla) produkcja.emplace_back(pozycja.tekst);
    k.push_back({.nazwa = ComboBoxProdukcjaCiepla, .rodzic = gProdukcjaCiepla, .wiersz = 0, .kolumna = 0,
                 .szerokosc = 320, .elementy = produkcja, .indeks = KosztObliczeniowy, .cechy = ListaWyboru});

    struct Oplata {
        NazwaEdycji pole;
        const char* podpis;
        const char* jednostka;
    };
    const Oplata taryfa[] = {
        {Edit89, "Opłata stała za moc", "zł/(MW*m-c)"},   {Edit90, "Abonament", "zł/m-c"},
        {Edit91, "Opłata zmienna za zużycie ciepła", "zł/GJ"}, {Edit92, "Opłata stała za przesył", "zł/(MW*m-c)"},
        {Edit93, "Opłata zmienna za przesył", "zł/GJ"},
    };
    int wiersz = 0;
    for (const Oplata& o : taryfa)
        k.push_back({.nazwa = o.pole, .rodzic = gKosztyCieplowni, .podpis = o.podpis, .wiersz = wiersz++,
                     .kolumna = 1, .szerokosc = 84, .jednostka = o.jednostka, .podpowiedz = PodpowiedzVat});
    k.push_back({.nazwa = Edit96, .rodzic = gKosztyCieplowni, .podpis = "Jednostkowa cena ciepła", .wiersz = 5,
                 .kolumna = 1, .szerokosc = 84, .jednostka = "zł/GJ", .cechy = Wynik});
    k.push_back(Etykieta(gKosztyCieplowni, 6, 0, "(w normowym sezonie grzewczym)"));

    std::vector<std::string> paliwa;
    for (const Paliwo& p : Paliwa) paliwa.emplace_back(p.nazwa);
    k.push_back({.nazwa = ComboBox4, .rodzic = gKosztyKotlowni, .podpis = "Typ paliwa", .wiersz = 0, .kolumna = 1,
                 .szerokosc = 160, .elementy = paliwa});
    k.push_back({.nazwa = Edit100, .rodzic = gKosztyKotlowni, .podpis = "Wartość opałowa paliwa", .wiersz = 1,
                 .kolumna = 1, .szerokosc = 84});
    k.push_back({.nazwa = Label161, .rodzic = gKosztyKotlowni, .podpis = "GJ/m", .wiersz = 1, .kolumna = 2});
    k.push_back({.nazwa = Label160, .rodzic = gKosztyKotlowni, .podpis = "3", .wiersz = 1, .kolumna = 2,
                 .cechy = IndeksGorny});
    k.push_back({.nazwa = Edit101, .rodzic = gKosztyKotlowni, .podpis = "Zużycie paliwa", .wiersz = 2, .kolumna = 1,
                 .szerokosc = 84, .podpowiedz = "jeśli nie znasz zużycia paliwa, to zostaw to pole puste"});
    k.push_back({.nazwa = Label163, .rodzic = gKosztyKotlowni, .podpis = "m", .wiersz = 2, .kolumna = 2});
    k.push_back({.nazwa = Label168, .rodzic = gKosztyKotlowni, .podpis = "3", .wiersz = 2, .kolumna = 2,
                 .cechy = IndeksGorny});
    k.push_back({.nazwa = Edit114, .rodzic = gKosztyKotlowni, .podpis = "Zużycie ciepła", .wiersz = 3, .kolumna = 1,
                 .szerokosc = 84, .jednostka = "GJ/rok",
                 .podpowiedz = "jeśli nie znasz zużycia ciepła, to zostaw to pole puste"});
    k.push_back({.nazwa = BitBtn19, .rodzic = gKosztyKotlowni, .podpis = "Oblicz zużycie paliwa", .wiersz = 3,
                 .kolumna = 3, .szerokosc = 170,
                 .podpowiedz = "na podstawie wartości opałowej paliwa i zużycia ciepła"});

    // The captions of the cost items in their order (PozycjeKosztowKotlowni), each in zł a year.
    const char* const koszty[] = {"Koszty paliwa", "Koszty obsługi kotłowni", "ZUS", "Remonty", "Dozór",
                                  "Amortyzacja", "Opłaty środowiskowe"};
    static_assert(std::size(koszty) == PozycjeKosztowKotlowni.size());
    wiersz = 4;
    for (std::size_t i = 0; i < PozycjeKosztowKotlowni.size(); ++i) {
        const PozycjaKosztuKotlowni& pozycja = PozycjeKosztowKotlowni[i];
        k.push_back({.nazwa = pozycja.pole, .rodzic = gKosztyKotlowni, .podpis = koszty[i], .wiersz = wiersz,
                     .kolumna = 1, .szerokosc = 84, .jednostka = "zł/rok", .podpowiedz = PodpowiedzVat});
        k.push_back({.nazwa = pozycja.zmienna, .rodzic = gKosztyKotlowni, .podpis = "zmienna", .wiersz = wiersz++,
                     .kolumna = 3, .szerokosc = 80});
    }
    k.push_back({.nazwa = Edit113, .rodzic = gKosztyKotlowni, .podpis = "Rzeczywiste roczne koszty ciepła",
                 .wiersz = 11, .kolumna = 1, .szerokosc = 84, .jednostka = "zł"});
    k.push_back({.nazwa = Edit111, .rodzic = gKosztyKotlowni, .podpis = "Jednostkowa cena ciepła", .wiersz = 12,
                 .kolumna = 1, .szerokosc = 84, .jednostka = "zł/GJ", .cechy = Wynik});
}

void Zyski(TabelaFormy& k)
{
    struct Zysk {
        NazwaEdycji pole;
        GrupaPol grupa;
        int wiersz;
        const char* podpis;
        const char* domyslny;
        const char* jednostka;
    };
    const Zysk zyski[] = {
        {Edit279, gZyskiOd, 0, "mieszkańca:", "65", "W"},
        {Edit280, gZyskiOd, 1, "ciepłej wody na mieszkańca:", "15", "W"},
        {Edit292, gZyskiOd, 2, "ciepłej wody na mieszkanie:", "25", "W"},
        {Edit293, gZyskiOd, 3, "gotowania na mieszkanie:", "110", "W"},
        {Edit281, gDzieci, 0, "Liczba mieszkań z dziećmi:", "", ""},
        {Edit282, gDzieci, 1, "Dodatek od dzieci:", "15", "W"},
    };
    for (const Zysk& z : zyski)
        k.push_back({.nazwa = z.pole, .rodzic = z.grupa, .podpis = z.podpis, .wiersz = z.wiersz, .kolumna = 1,
                     .szerokosc = 60, .tekst = z.domyslny, .jednostka = z.jednostka});

    // Flats by floor area: a column per size class, a row per input.
    const char* klasy[] = {"< 50", "50 - 100", "> 100"};
    for (int c = 0; c < 3; ++c) k.push_back(Etykieta(gMieszkania, 0, 1 + c, klasy[c]));
    k.push_back(Etykieta(gMieszkania, 0, 4, "m²"));
    const char* wiersze[] = {"Liczba mieszkań", "Zyski od oświetlenia [W]", "Zyski od urządzeń elektrycznych [W]"};
    const char* domyslne[3][3] = {{"", "", ""}, {"15", "30", "45"}, {"95", "95", "95"}};
    // By size class, then by row.
    const NazwaEdycji pola[3][3] = {{Edit283, Edit284, Edit285}, {Edit286, Edit287, Edit288}, {Edit289, Edit290, Edit291}};
    for (int w = 0; w < 3; ++w) {
        k.push_back(Etykieta(gMieszkania, 1 + w, 0, wiersze[w]));
        for (int c = 0; c < 3; ++c)
            k.push_back({.nazwa = pola[c][w], .rodzic = gMieszkania, .wiersz = 1 + w, .kolumna = 1 + c,
                         .szerokosc = 60, .tekst = domyslne[w][c]});
    }

    k.push_back({.nazwa = Edit107, .rodzic = gZyskiProcentowe, .podpis = "Zyski ciepła:", .wiersz = 0, .kolumna = 1,
                 .szerokosc = 40, .tekst = "100", .jednostka = "%", .maksDlugosc = 3});
    k.push_back(Etykieta(gZyskiProcentowe, 1, 0, "100 % określa normowe zyski ciepła"));
    k.push_back(Etykieta(gZyskiProcentowe, 2, 0, "(wg PN-B-02025)"));
}

std::vector<OpisPanelu> UtworzPanele()
{
    const std::vector<int> strefy = {8, 196, 226, 256, 286, 316};
    const std::vector<std::string> naglowekStref = {"strefa:", "I", "II", "III", "IV", "V"};
    return {
        {Panel28, gOkna, 352, 3, 326, {6, 74},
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
         BitBtn28, "Więcej informacji na stronie internetowej"},
        {Panel47, gOkna, 352, 3, 326, {6, 60},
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
        {Panel95, gTemperatury, 440, 0, 200, {6, 50},
         {{"-16", "I strefa"}, {"-18", "II strefa"}, {"-20", "III strefa"}, {"-22", "IV strefa"}, {"-24", "V strefa"}}},
        {Panel207, gTemperaturyZewnetrzne, 330, 0, 346, strefy,
         {{"tz  na poddaszu nieogrzewanym (°C)"},
          naglowekStref,
          {"U dachu > 5", "-14", "-16", "-18", "-20", "-22"},
          {"U dachu 2 - 5", "-11", "-13", "-15", "-17", "-19"},
          {"U dachu < 2", "-6", "-8", "-10", "-12", "-14"}}},
        {Panel208, gTemperaturyZewnetrzne, 330, 0, 346, strefy,
         {{"tz  dla stropu nad piwnicą (°C)"},
          naglowekStref,
          {"Kotłownie i węzły cieplne", "+20", "+20", "+20", "+20", "+20"},
          {"bez okien, z przewodami c.o.", "+12", "+10", "+8", "+6", "+4"},
          {"bez okien, bez przewodów c.o.", "+8", "+6", "+4", "+2", "0"},
          {"z oknami, z przewodami c.o.", "+4", "+2", "0", "-1", "-2"},
          {"z oknami, bez przewodów c.o.", "0", "-2", "-4", "-5", "-6"}}},
        {Panel520, gMieszkania, 8, 4, 560, {6, 470},
         {{"lodówka:", "40 W"},
          {"telewizor:", "35 W"},
          {"pralka, suszarka, zamrażarka, zmywarka do naczyń, czajnik elektr.:", "20 W"}}},
    };
}

// The reference panels: hidden, light yellow, their text in lines of labels and a hidden button
// under it.
void Panele(TabelaFormy& k)
{
    constexpr int WysokoscLinii = 16;
    constexpr TColor JasnozoltyKolor = 0x80FFFF;
    int id = pPierwszyPanel;
    for (const OpisPanelu& p : UtworzPanele()) {
        const std::size_t panel = k.size();
        k.push_back(
            {.nazwa = p.nazwa, .id = id, .rodzic = p.grupa, .cechy = Ukryta, .kolor = JasnozoltyKolor});
        int gora = 4;
        for (const auto& wiersz : p.tresc) {
            for (std::size_t c = 0; c < wiersz.size(); ++c)
                k.push_back({.nazwa = {K::Etykieta}, .rodzic = id, .podpis = wiersz[c],
                             .obszar = {p.kolumny.at(c), gora - 3}});
            gora += WysokoscLinii;
        }
        if (p.przycisk) {
            k.push_back({.nazwa = *p.przycisk, .rodzic = id, .podpis = p.podpisPrzycisku,
                         .obszar = {6, gora + 2, p.szerokosc - 12, MetrykiFormularza.wysokoscPola + 2},
                         .cechy = Ukryta});
            gora += MetrykiFormularza.wysokoscPola + 6;
        }
        const int goraPanelu = MetrykiFormularza.goraGrupy + p.wiersz * MetrykiFormularza.wysokoscWiersza;
        k[panel].obszar = {p.lewa, goraPanelu, p.szerokosc, gora + 4};
        ++id;
    }
}

TabelaFormy UtworzTabele()
{
    TabelaFormy k;
    Grupy(k);
    FormalneDane(k);
    DaneOgolneIStacja(k);
    Sciany(k);
    Okna(k);
    Przegrody(k);
    Wentylacja(k);
    ZrodloCiepla(k);
    Zyski(k);
    Panele(k);
    return k;
}

} // namespace

const TabelaFormy& TabelaPolDanych()
{
    static const TabelaFormy tabela = UtworzTabele();
    return tabela;
}

const std::vector<std::string>& OrientacjeOkien()
{
    static const std::vector<std::string> orientacje = {"S", "W", "N", "E", "S-W", "N-W", "N-E", "S-E"};
    return orientacje;
}

} // namespace orvik
