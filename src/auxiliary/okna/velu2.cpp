#include "auxiliary/okna/velu2.h"

#include "auxiliary/okna/ObrazProgramu.h"
#include "auxiliary/dane/RodzajePrzegrodU.h"
#include "auxiliary/dane/TabliceU.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"

#include <array>

namespace orvik {

TForm2* Form2 = nullptr;
int zamianaWarstwy = 0;

using namespace velu2;

namespace {

enum : int {
    pStrony, sPrzegroda, sMostki, sLiniowe, sFormalne, gRodzaj, pB, pH, gOpory, gTemperatury, gOdwrocony, pKod, pKody,
    pFormalne, sPrzegrodaFormalna, sUdzialowcy, gTypowa, gSchemat, gInwestor, gProjektant, gObiekt, gPozostale,
    gWeryfikator, gNumer
};

constexpr TColor kolorKondensacji = 0x800080;  // purple: red 128, blue 128

// Column widths of the layer grid: number, name, λ, d, code.
constexpr std::array<int, 5> szerokosciKolumn = {43, 443, 65, 63, 49};

std::vector<std::string> NazwyRodzajow()
{
    std::vector<std::string> nazwy;
    for (const RodzajPrzegrodyU& r : RodzajePrzegrodU) nazwy.emplace_back(r.nazwa);
    return nazwy;
}

std::string Dodatek(float wartosc)
{
    return FormatFloat("0.00", wartosc);
}

} // namespace

const TabelaFormy& TForm2::Tabela()
{
    using K = KlasaKontrolki;
    const auto napis = [](int rodzic, const char* tekst, int lewa, int gora) {
        return OpisKontrolki{.nazwa = {K::Etykieta}, .rodzic = rodzic, .podpis = tekst, .obszar = {lewa, gora}};
    };
    // A label that code enables with the fields it names.
    const auto etykieta = [](NazwaEtykiety nazwa, int rodzic, const char* tekst, int lewa, int gora) {
        return OpisKontrolki{.nazwa = nazwa, .rodzic = rodzic, .podpis = tekst, .obszar = {lewa, gora}};
    };
    // The layer grid's column headers, two lines of text high: "Nr warstwy" wraps in its column.
    const auto naglowek = [](const char* tekst, int lewa, int szerokosc, const char* podpowiedz = "") {
        return OpisKontrolki{.nazwa = {K::Panel}, .rodzic = sPrzegroda, .podpis = tekst, .obszar = {lewa, 0, szerokosc, 28},
                             .podpowiedz = podpowiedz};
    };
    const auto pole = [](Nazwa nazwa, int rodzic, int lewa, int gora, int szerokosc, std::string tekst = {}) {
        return OpisKontrolki{.nazwa = std::move(nazwa), .rodzic = rodzic, .obszar = {lewa, gora, szerokosc, 21},
                             .tekst = std::move(tekst)};
    };
    const auto lista = [](Nazwa nazwa, int rodzic, int lewa, int gora, int szerokosc, std::vector<std::string> elementy) {
        return OpisKontrolki{.nazwa = std::move(nazwa), .rodzic = rodzic, .obszar = {lewa, gora, szerokosc, 22},
                             .elementy = std::move(elementy), .indeks = 0, .cechy = ListaWyboru};
    };
    const auto wybor = [](Nazwa nazwa, int rodzic, const char* podpis, int lewa, int gora, int szerokosc) {
        return OpisKontrolki{.nazwa = std::move(nazwa), .rodzic = rodzic, .podpis = podpis, .obszar = {lewa, gora, szerokosc, 21}};
    };
    const auto wiersz = [](NazwaKontrolki<K::Edycja> nazwa, int rodzic, const char* podpis, int w, int szerokosc = 230) {
        return OpisKontrolki{.nazwa = nazwa, .rodzic = rodzic, .podpis = podpis, .wiersz = w, .kolumna = 1,
                             .szerokosc = szerokosc};
    };
    const auto wstaw = [](NazwaKontrolki<K::Przycisk> nazwa, int lewa, int gora) {
        return OpisKontrolki{.nazwa = nazwa, .rodzic = sUdzialowcy, .podpis = "Wstaw z ORVIK", .obszar = {lewa, gora, 120, 26}};
    };
    const std::string jednostkaU = "W/(m²·K)";
    static const TabelaFormy tabela = {
        {.nazwa = PageControl1, .id = pStrony, .cechy = WypelniaRodzica},
        {.nazwa = TabSheet1, .id = sPrzegroda, .rodzic = pStrony, .podpis = "Przegroda termiczna"},
        {.nazwa = TabSheet2, .id = sMostki, .rodzic = pStrony, .podpis = "Mostki cieplne"},
        {.nazwa = TabSheet3, .id = sLiniowe, .rodzic = pStrony, .podpis = "Mostki liniowe"},
        {.nazwa = TabSheet4, .id = sFormalne, .rodzic = pStrony, .podpis = "Dane formalne"},

        // "Przegroda termiczna": the layers, inside first.
        naglowek("Nr warstwy", 44, 43),
        naglowek("Nazwa materiału", 87, 443),
        naglowek("[W/(m*K)]", 530, 65, "Współczynnik przewodzenia ciepła"),
        naglowek("[m]", 595, 63, "Grubość warstwy"),
        {.nazwa = Panel4, .id = pKod, .rodzic = sPrzegroda, .obszar = {658, 0, 49, 28},
         .podpowiedz = "Kod warstw i przegród specjalnych"},
        {.nazwa = Button1, .rodzic = pKod, .podpis = "kod", .obszar = {1, 1, 47, 26}},
        {.nazwa = BitBtn6, .rodzic = sPrzegroda, .podpis = "▲", .obszar = {8, 60, 30, 28},
         .podpowiedz = "Przesuń zaznaczoną warstwę do góry"},
        {.nazwa = BitBtn7, .rodzic = sPrzegroda, .podpis = "▼", .obszar = {8, 92, 30, 28},
         .podpowiedz = "Przesuń zaznaczoną warstwę w dół"},
        napis(sPrzegroda, "WEWN.", 4, 32),
        {.nazwa = SG1, .rodzic = sPrzegroda, .obszar = {44, 28, 667, 251}, .cechy = Edytowalna,
         .siatka = {.kolumny = 5, .wiersze = 13, .szerokoscKolumny = 64, .wysokoscWiersza = 19}},
        {.nazwa = SG2, .rodzic = sPrzegroda, .obszar = {0, 0, 20, 20}, .cechy = Ukryta,
         .siatka = {.kolumny = 1, .wiersze = 13, .szerokoscKolumny = 64, .wysokoscWiersza = 19}},
        {.nazwa = {K::Ramka}, .id = gRodzaj, .rodzic = sPrzegroda, .podpis = "Rodzaj przegrody", .obszar = {8, 285, 330, 110}},
        lista(ComboBox2, gRodzaj, 8, 20, 314, NazwyRodzajow()),
        {.nazwa = Panel9, .id = pB, .rodzic = gRodzaj, .obszar = {8, 48, 314, 50}, .cechy = Ukryta},
        napis(pB, "B", 8, 8),
        pole(Edit10, pB, 24, 4, 60),
        napis(pB, "m", 88, 8),
        napis(pB, "Z", 130, 8),
        pole(Edit11, pB, 146, 4, 60),
        napis(pB, "m", 210, 8),
        {.nazwa = Panel10, .id = pH, .rodzic = gRodzaj, .obszar = {8, 48, 314, 50}, .cechy = Ukryta},
        napis(pH, "H", 8, 8),
        pole(Edit12, pH, 24, 4, 60),
        napis(pH, "m", 88, 8),
        {.nazwa = {K::Ramka}, .id = gOpory, .rodzic = sPrzegroda, .podpis = "Opory przejmowania ciepła ",
         .obszar = {346, 285, 180, 110}},
        napis(gOpory, "R", 10, 26),
        {.nazwa = Label37, .rodzic = gOpory, .podpis = "si", .obszar = {20, 32}, .rozmiarCzcionki = 7},
        pole(Edit8, gOpory, 48, 22, 70),
        napis(gOpory, "m²K/W", 122, 26),
        napis(gOpory, "Rse", 10, 56),
        pole(Edit9, gOpory, 48, 52, 70),
        napis(gOpory, "m²K/W", 122, 56),
        {.nazwa = RG2, .rodzic = sPrzegroda, .podpis = "Warunki pracy", .obszar = {534, 285, 185, 60},
         .elementy = {"średniowilgotne", "wilgotne"}, .indeks = 0},
        {.nazwa = {K::Ramka}, .id = gTemperatury, .rodzic = sPrzegroda, .podpis = "Temperatury",
         .obszar = {534, 350, 185, 45}},
        napis(gTemperatury, "tw", 8, 20),
        pole(Edit6, gTemperatury, 26, 16, 40),
        napis(gTemperatury, "°C", 70, 20),
        napis(gTemperatury, "tz", 100, 20),
        pole(Edit7, gTemperatury, 118, 16, 40),
        napis(gTemperatury, "°C", 162, 20),
        {.nazwa = BitBtn4, .rodzic = sPrzegroda, .podpis = "&OBLICZ U", .obszar = {8, 405, 130, 30}},
        {.nazwa = {K::Etykieta}, .rodzic = sPrzegroda, .podpis = "Uk =", .obszar = {160, 412}, .cechy = Pogrubiona},
        {.nazwa = Label30, .rodzic = sPrzegroda, .podpis = "0,000", .obszar = {200, 409}, .cechy = Pogrubiona,
         .rozmiarCzcionki = 12, .kolorCzcionki = clRed},
        napis(sPrzegroda, "W/(m²·K)", 270, 412),
        {.nazwa = Label33, .rodzic = sPrzegroda, .obszar = {150, 448, 560, 0}, .cechy = Ukryta | Pogrubiona},
        {.nazwa = BitBtn2, .rodzic = sPrzegroda, .podpis = "&DODAJ WARSTWĘ", .obszar = {340, 405, 125, 30}},
        {.nazwa = BitBtn9, .rodzic = sPrzegroda, .podpis = "&ZAMIEŃ WARSTWĘ", .obszar = {470, 405, 125, 30}},
        {.nazwa = BitBtn3, .rodzic = sPrzegroda, .podpis = "&USUŃ WARSTWĘ", .obszar = {600, 405, 120, 30}},
        {.nazwa = BitBtn1, .rodzic = sPrzegroda, .podpis = "&PRZEŚLIJ U", .obszar = {8, 440, 130, 28}},
        // The layer codes, shown over the grid on "kod".
        {.nazwa = Panel8, .id = pKody, .rodzic = sPrzegroda, .obszar = {90, 30, 560, 230}, .cechy = Ukryta},
        napis(pKody, "NG - niewentylowana warstwa powietrza - kierunek strumienia cieplnego w górę", 10, 10),
        napis(pKody, "NP - niewentylowana warstwa powietrza - kierunek strumienia cieplnego poziomy", 10, 32),
        napis(pKody, "ND - niewentylowana warstwa powietrza - kierunek strumienia cieplnego w dół", 10, 54),
        napis(pKody, "SG - słabo wentylowana warstwa powietrza - kierunek strumienia cieplnego w górę", 10, 76),
        napis(pKody, "SP - słabo wentylowana warstwa powietrza - kierunek strumienia cieplnego poziomy", 10, 98),
        napis(pKody, "SD - słabo wentylowana warstwa powietrza - kierunek strumienia cieplnego w dół", 10, 120),
        napis(pKody, "D   - dobrze wentylowana warstwa powietrza", 10, 142),
        napis(pKody, "PD - przestrzeń dachowa", 10, 164),
        {.nazwa = BitBtn5, .rodzic = pKody, .podpis = "zamknij", .obszar = {470, 192, 80, 28}},

        // "Mostki cieplne": corrections to U.
        {.nazwa = {K::Etykieta}, .rodzic = sMostki,
         .podpis = "Poprawki w odniesieniu do współczynnika przenikania ciepła z uwagi na: ", .obszar = {8, 8},
         .cechy = Pogrubiona},
        wybor(CheckBox1, sMostki, "nieszczelności w warstwie izolacji", 8, 32, 300),
        etykieta(LabelNrWarstwy, sMostki, "nr warstwy:", 30, 60),
        pole(Edit1, sMostki, 110, 56, 40),
        etykieta(LabelDeltaU, sMostki, "ΔU'' =", 170, 60),
        {.nazwa = ComboBox1, .rodzic = sMostki, .obszar = {220, 56, 70, 22}, .elementy = {"0,00", "0,01", "0,04"}},
        etykieta(LabelJednostkaDeltaU, sMostki, jednostkaU.c_str(), 296, 60),
        wybor(CheckBox3, sMostki, "łączniki mechaniczne przebijające warstwę izolacyjną", 8, 90, 400),
        etykieta(LabelLambdaF, sMostki, "λf =", 30, 118),
        pole(Edit2, sMostki, 70, 114, 60),
        etykieta(LabelJednostkaLambdaF, sMostki, "W/(m·K)", 134, 118),
        etykieta(LabelAlfa, sMostki, "α =", 220, 118),
        {.nazwa = ComboBoxAlfa, .rodzic = sMostki, .obszar = {250, 114, 60, 22}, .maksDlugosc = 7, .elementy = {"6", "5"}},
        etykieta(LabelJednostkaAlfa, sMostki, "1/m", 314, 118),
        etykieta(LabelNf, sMostki, "nf =", 30, 146),
        pole(Edit3, sMostki, 70, 142, 60),
        etykieta(LabelJednostkaNf, sMostki, "1/m²", 134, 146),
        etykieta(LabelAf, sMostki, "Af =", 220, 146),
        pole(Edit4, sMostki, 250, 142, 80),
        etykieta(LabelJednostkaAf, sMostki, "m²", 334, 146),
        wybor(CheckBox2, sMostki, "dodatek własny", 8, 176, 200),
        pole(Edit5, sMostki, 220, 176, 60),
        etykieta(LabelJednostkaDodatku, sMostki, jednostkaU.c_str(), 284, 180),
        {.nazwa = {K::Ramka}, .id = gOdwrocony, .rodzic = sMostki, .podpis = "Poprawka dla stropodachów odwróconych:",
         .obszar = {8, 210, 706, 120}},
        wybor(CheckBox5, gOdwrocony, "wynikająca z przepływu wody między izolacją a membraną wodochronną", 8, 20, 600),
        etykieta(LabelP, gOdwrocony, "p:", 10, 52),
        pole(Edit14, gOdwrocony, 30, 48, 50),
        etykieta(LabelJednostkaP, gOdwrocony, "mm/dzień", 84, 52),
        etykieta(LabelF, gOdwrocony, "f:", 160, 52),
        pole(Edit15, gOdwrocony, 176, 48, 50),
        etykieta(LabelX, gOdwrocony, "x:", 250, 52),
        pole(Edit16, gOdwrocony, 266, 48, 60),
        etykieta(LabelJednostkaX, gOdwrocony, "(W·dzień)/(m²·K·mm)", 330, 52),
        etykieta(LabelN, gOdwrocony, "n:", 10, 84),
        pole(Edit19, gOdwrocony, 30, 80, 50),
        etykieta(LabelRi, gOdwrocony, "Ri:", 160, 84),
        {.nazwa = Edit17, .rodzic = gOdwrocony, .obszar = {186, 80, 60, 21},
         .podpowiedz = "wprowadź wartość lub zostaw pole puste"},
        etykieta(LabelRT, gOdwrocony, "RT:", 270, 84),
        {.nazwa = Edit18, .rodzic = gOdwrocony, .obszar = {296, 80, 60, 21},
         .podpowiedz = "wprowadź wartość lub zostaw pole puste"},
        etykieta(LabelJednostkaR, gOdwrocony, "m²K/W", 360, 84),
        {.nazwa = Image2, .rodzic = sMostki, .obszar = {420, 28, 294, 172}},

        // "Mostki liniowe": the additions for linear thermal bridges.
        {.nazwa = {K::Etykieta}, .rodzic = sLiniowe,
         .podpis = "Dodatki ΔUk uwzględniające wpływ liniowych mostków cieplnych", .obszar = {8, 8}, .cechy = Pogrubiona},
        {.nazwa = RadioGroup1, .rodzic = sLiniowe, .obszar = {8, 30, 90, 100}, .elementy = {"0,00", "0,05", "0,15"},
         .indeks = 0},
        etykieta(LabelMostkiPelne, sLiniowe, "Ściany zewnętrzne pełne, stropy poddasza, stropodachy, stropy nad piwnicami", 110, 46),
        etykieta(LabelMostkiOtwory, sLiniowe, "Ściany zewnętrzne z otworami okiennymi i drzwiowymi", 110, 72),
        {.nazwa = LabelMostkiBalkony, .rodzic = sLiniowe,
         .podpis = "Ściany zewnętrzne z otworami okiennymi i drzwiowymi oraz płytami balkonów lub loggii "
                   "przenikającymi przez ścianę",
         .obszar = {110, 98, 600, 0}, .cechy = Zawijana},
        wybor(CheckBox4, sLiniowe, "wartość obliczeniowa", 8, 140, 200),
        {.nazwa = Edit13, .rodzic = sLiniowe, .obszar = {220, 140, 60, 21}, .cechy = TylkoDoOdczytu},
        {.nazwa = BitBtn8, .rodzic = sLiniowe, .podpis = "Oblicz wpływ mostków", .obszar = {290, 138, 170, 25}},
        wybor(CheckBox6, sLiniowe, "pionowe elementy budynku", 8, 172, 250),
        etykieta(LabelStropy, sLiniowe, "Liczba stropów przecin. izolację:", 30, 200),
        lista(ComboBox4, sLiniowe, 250, 196, 70, {"0", "1", "2"}),
        etykieta(LabelSciany, sLiniowe, "Liczba przecinanych ścian:", 30, 226),
        lista(ComboBox5, sLiniowe, 250, 222, 70, {"0", "1", "2"}),
        etykieta(LabelKubatura, sLiniowe, "Kubatura przestrzeni:", 30, 252),
        lista(ComboBox6, sLiniowe, 250, 248, 84, {"<= 100", ">100"}),
        etykieta(LabelJednostkaKubatury, sLiniowe, "m³", 338, 252),
        pole(Edit20, sLiniowe, 360, 222, 60, "0,05"),
        wybor(CheckBox7, sLiniowe, "poziome elementy budynku", 8, 282, 250),
        etykieta(LabelElement, sLiniowe, "Element budynku:", 30, 310),
        lista(ComboBox3, sLiniowe, 250, 306, 250, {"lekka podłoga (drewno, metal itd.)", "ciężka podłoga (beton itd.)"}),
        {.nazwa = Label90, .rodzic = sLiniowe, .podpis = "Liczba boków będących w kontakcie ze środowiskiem zewnętrznym:",
         .obszar = {30, 336}},
        lista(ComboBox7, sLiniowe, 450, 332, 50, {"1", "2", "3", "4"}),
        pole(Edit21, sLiniowe, 510, 332, 60, "0,00"),
        wybor(CheckBox8, sLiniowe, "otwory", 8, 366, 250),
        etykieta(LabelPowierzchnia, sLiniowe, "Powierzchnia elementu budynku:", 30, 394),
        lista(ComboBox8, sLiniowe, 250, 390, 90, {"0 - 2", "2 - 4", "4 - 9", "9 - 20", "> 20"}),
        etykieta(LabelJednostkaPowierzchni, sLiniowe, "m²", 344, 394),
        pole(Edit22, sLiniowe, 370, 390, 60, "0,50"),
        {.nazwa = Image1, .rodzic = sLiniowe, .obszar = {480, 140, 234, 120}},
        {.nazwa = {K::Etykieta}, .rodzic = sLiniowe, .podpis = "przecinający element budynku", .obszar = {488, 264, 112, 0},
         .cechy = Zawijana},
        {.nazwa = {K::Etykieta}, .rodzic = sLiniowe, .podpis = "nieprzecinający element budynku",
         .obszar = {608, 264, 106, 0}, .cechy = Zawijana},

        // "Dane formalne": what the drawing sheet prints.
        {.nazwa = PageControl2, .id = pFormalne, .rodzic = sFormalne, .cechy = WypelniaRodzica},
        {.nazwa = TabSheet5, .id = sPrzegrodaFormalna, .rodzic = pFormalne, .podpis = "Przegroda"},
        {.nazwa = TabSheet6, .id = sUdzialowcy, .rodzic = pFormalne, .podpis = "Udziałowcy"},
        napis(sPrzegrodaFormalna, "Nazwa:", 8, 14),
        pole(EditNazwaPrzegrodyZwyklej, sPrzegrodaFormalna, 60, 10, 640),
        {.nazwa = GroupBox4, .id = gTypowa, .rodzic = sPrzegrodaFormalna, .podpis = "Dane przegrody typowej",
         .obszar = {8, 44, 400, 150}, .kolumny = {8, 90}, .wiersze = 5, .podpowiedz = "Dane tylko do odczytu"},
        {.nazwa = CheckBoxPrzegrodaTypowa, .rodzic = gTypowa, .podpis = "Przegroda typowa", .wiersz = 0, .kolumna = 0,
         .szerokosc = 200},
        {.nazwa = ComboBoxDostawcaPrzegrody, .rodzic = gTypowa, .podpis = "Dostawca:", .wiersz = 1, .kolumna = 1,
         .szerokosc = 150, .elementy = DostawcyPrzegrodTypowych()},
        {.nazwa = ComboBoxRodzajPrzegrody, .rodzic = gTypowa, .podpis = "Rodzaj:", .wiersz = 2, .kolumna = 1,
         .szerokosc = 300, .elementy = RodzajePrzegrodTypowych()},
        {.nazwa = EditNazwaPrzegrody, .rodzic = gTypowa, .podpis = "Nazwa:", .wiersz = 3, .kolumna = 1, .szerokosc = 300},
        {.nazwa = EditKodPrzegrody, .rodzic = gTypowa, .podpis = "Kod:", .wiersz = 4, .kolumna = 1, .szerokosc = 100},
        {.nazwa = {K::Ramka}, .id = gSchemat, .rodzic = sPrzegrodaFormalna, .podpis = "Schemat wybranej przegrody",
         .obszar = {416, 44, 300, 210}},
        {.nazwa = ImageSchemat, .rodzic = gSchemat, .obszar = {18, 20, 264, 176}},
        {.nazwa = BitBtn10, .rodzic = sPrzegrodaFormalna, .podpis = "POWIĘKSZ", .obszar = {566, 262, 150, 28}},
        {.nazwa = {K::Ramka}, .id = gInwestor, .rodzic = sUdzialowcy, .podpis = "Dane inwestora", .obszar = {8, 4, 350, 100},
         .kolumny = {8, 100}, .wiersze = 3},
        wiersz(EditNazwaInwestora, gInwestor, "Nazwa:", 0),
        wiersz(EditUlicaInwestora, gInwestor, "Ulica:", 1),
        wiersz(EditMiejscowoscInwestora, gInwestor, "Miejscowość:", 2),
        wstaw(BitBtnWstawInwestora, 8, 106),
        {.nazwa = {K::Ramka}, .id = gProjektant, .rodzic = sUdzialowcy, .podpis = "Dane projektanta",
         .obszar = {366, 4, 350, 148}, .kolumny = {8, 130}, .wiersze = 5},
        wiersz(EditFirmaProjektanta, gProjektant, "Firma / organizacja:", 0, 210),
        wiersz(EditUlicaProjektanta, gProjektant, "Ulica:", 1, 210),
        wiersz(EditMiejscowoscProjektanta, gProjektant, "Miejscowość:", 2, 210),
        wiersz(EditImieProjektanta, gProjektant, "Imię i nazwisko:", 3, 210),
        wiersz(EditUprawnieniaProjektanta, gProjektant, "Uprawnienia:", 4, 210),
        wstaw(BitBtnWstawProjektanta, 366, 154),
        {.nazwa = {K::Ramka}, .id = gObiekt, .rodzic = sUdzialowcy, .podpis = "Dane obiektu", .obszar = {8, 140, 350, 100},
         .kolumny = {8, 100}, .wiersze = 3},
        wiersz(EditTypObiektu, gObiekt, "Typ obiektu:", 0),
        wiersz(EditUlicaObiektu, gObiekt, "Ulica:", 1),
        wiersz(EditMiejscowoscObiektu, gObiekt, "Miejscowość:", 2),
        wstaw(BitBtnWstawObiekt, 8, 242),
        {.nazwa = {K::Ramka}, .id = gPozostale, .rodzic = sUdzialowcy, .podpis = "Pozostałe dane",
         .obszar = {366, 190, 350, 76}, .kolumny = {8, 130}, .wiersze = 2},
        wiersz(EditTytulProjektu, gPozostale, "Tytuł projektu:", 0, 210),
        {.nazwa = MaskEditData, .rodzic = gPozostale, .podpis = "Data:", .wiersz = 1, .kolumna = 1, .szerokosc = 80},
        wstaw(BitBtnWstawPozostale, 366, 268),
        {.nazwa = {K::Ramka}, .id = gWeryfikator, .rodzic = sUdzialowcy, .podpis = "Dane weryfikatora",
         .obszar = {8, 276, 350, 76}, .kolumny = {8, 120}, .wiersze = 2},
        wiersz(EditWeryfikator, gWeryfikator, "Imię i nazwisko:", 0, 220),
        wiersz(EditUprawnieniaWeryfikatora, gWeryfikator, "Uprawnienia:", 1, 220),
        wstaw(BitBtnWstawWeryfikatora, 8, 354),
        {.nazwa = {K::Ramka}, .id = gNumer, .rodzic = sUdzialowcy, .podpis = "Numer rysunku",
         .obszar = {366, 306, 350, 52}, .kolumny = {8}, .wiersze = 1},
        {.nazwa = EditNumerRysunku, .rodzic = gNumer, .wiersz = 0, .kolumna = 0, .szerokosc = 200},
    };
    return tabela;
}

TForm2::TForm2() : TForm("Form2")
{
    SetCaption("ORVIK - obliczanie współczynnika przenikania ciepła");
    SetClientSize(730, 508);
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    // It resets itself when opened; closing its own dialogs must keep what they entered.
    SetActivateOnReturn(false);
    ZbudujFormularz(*this, *this, Tabela());

    TStringGrid* sg1 = Kontrolka(*this, SG1);
    for (int k = 0; k < static_cast<int>(szerokosciKolumn.size()); ++k) sg1->SetColWidths(k, szerokosciKolumn[k]);
    Kontrolka(*this, RG2)->SetColumns(1);
    Kontrolka(*this, RadioGroup1)->SetColumns(1);
    Kontrolka(*this, MaskEditData)->SetEditMask("!99/99/00;1;_");
    Kontrolka(*this, MaskEditData)->SetMaxLength(8);
    Kontrolka(*this, GroupBox4)->SetEnabled(false);
    Kontrolka(*this, ImageSchemat)->SetStretch(true);
    WczytajObrazProgramu(*Kontrolka(*this, Image2), "mostkiCieplne.jpg");
    WczytajObrazProgramu(*Kontrolka(*this, Image1), "mostkiLiniowe.jpg");
    // The thermal-bridge calculator is not part of the program: the computed addition comes only
    // from a project file.
    TBitBtn* mostki = Kontrolka(*this, BitBtn8);
    mostki->SetHint("Niedostępne|Kalkulator wpływu mostków cieplnych nie jest dostępny w tej wersji programu.");
    mostki->SetEnabled(false);
    Kontrolka(*this, CheckBox4)
        ->SetHint("Wartość obliczeniowa|Obliczeniowy dodatek wyrażający wpływ mostków liniowych pochodzi z pliku projektu.");
    Kontrolka(*this, Edit13)->OnChange = [this] { UstawWartoscObliczeniowa(); };

    Kontrolka(*this, BitBtn4)->OnClick = [this] { BitBtn4Click(); };
    Kontrolka(*this, RG2)->OnClick = [this] { RG2Click(); };
    Kontrolka(*this, ComboBox2)->OnChange = [this] { ComboBox2Change(); };
    Kontrolka(*this, Edit10)->OnChange = [this] { Edit10Change(); };
    Kontrolka(*this, Edit11)->OnChange = [this] { Edit10Change(); };
    Kontrolka(*this, Edit12)->OnChange = [this] { Edit12Change(); };
    Kontrolka(*this, ComboBox3)->OnChange = [this] { ComboBox3Change(); };
    Kontrolka(*this, ComboBox7)->OnChange = [this] { ComboBox3Change(); };
    for (auto nazwa : {ComboBox4, ComboBox5, ComboBox6}) Kontrolka(*this, nazwa)->OnChange = [this] { ComboBox4Change(); };
    Kontrolka(*this, ComboBox8)->OnChange = [this] { ComboBox8Change(); };
    PodlaczPolaWyboru();
    PodlaczWarstwy();
    PodlaczDaneFormalne();
    UtworzMenu();
    OnActivate = [this] { FormActivate(); };

    ComboBox2Change();
    ComboBox3Change();
}

// Each correction's check box enables its fields; the bridge boxes exclude the computed value and
// the element additions from each other, and the simplified choice stands only without them.
void TForm2::PodlaczPolaWyboru()
{
    enum class Rola { Poprawka, MostekObliczony, MostekElementow };
    struct Grupa {
        NazwaKontrolki<KlasaKontrolki::PoleWyboru> pole;
        Rola rola;
        std::vector<TControl*> kontrolki;
    };
    const auto k = [this](auto nazwa) -> TControl* { return Kontrolka(*this, nazwa); };
    // Each box's fields with their labels and units.
    const std::vector<Grupa> grupy = {
        {CheckBox1, Rola::Poprawka,
         {k(LabelNrWarstwy), k(Edit1), k(LabelDeltaU), k(ComboBox1), k(LabelJednostkaDeltaU)}},
        {CheckBox3, Rola::Poprawka,
         {k(LabelLambdaF), k(Edit2), k(LabelJednostkaLambdaF), k(LabelAlfa), k(ComboBoxAlfa), k(LabelJednostkaAlfa),
          k(LabelNf), k(Edit3), k(LabelJednostkaNf), k(LabelAf), k(Edit4), k(LabelJednostkaAf)}},
        {CheckBox2, Rola::Poprawka, {k(Edit5), k(LabelJednostkaDodatku)}},
        {CheckBox5, Rola::Poprawka,
         {k(LabelP), k(Edit14), k(LabelJednostkaP), k(LabelF), k(Edit15), k(LabelX), k(Edit16), k(LabelJednostkaX),
          k(LabelN), k(Edit19), k(LabelRi), k(Edit17), k(LabelRT), k(Edit18), k(LabelJednostkaR)}},
        {CheckBox4, Rola::MostekObliczony, {k(Edit13)}},
        {CheckBox6, Rola::MostekElementow,
         {k(LabelStropy), k(ComboBox4), k(LabelSciany), k(ComboBox5), k(LabelKubatura), k(ComboBox6),
          k(LabelJednostkaKubatury), k(Edit20)}},
        {CheckBox7, Rola::MostekElementow, {k(LabelElement), k(ComboBox3), k(Label90), k(ComboBox7), k(Edit21)}},
        {CheckBox8, Rola::MostekElementow,
         {k(LabelPowierzchnia), k(ComboBox8), k(LabelJednostkaPowierzchni), k(Edit22)}},
    };
    for (const Grupa& g : grupy) {
        TCheckBox* pole = Kontrolka(*this, g.pole);
        pole->OnClick = [this, pole, rola = g.rola, kontrolki = g.kontrolki] {
            for (TControl* k : kontrolki) k->SetEnabled(pole->Checked());
            if (rola == Rola::Poprawka) return;
            if (pole->Checked()) {
                if (rola == Rola::MostekObliczony)
                    for (auto inne : {CheckBox6, CheckBox7, CheckBox8}) Kontrolka(*this, inne)->SetChecked(false);
                else Kontrolka(*this, CheckBox4)->SetChecked(false);
                // The number of sides counts for a heavy floor only.
                if (pole == Kontrolka(*this, CheckBox7)) ComboBox3Change();
            }
            UstawMostkiUproszczone();
            if (rola == Rola::MostekObliczony) UstawWartoscObliczeniowa();
        };
        for (TControl* k : g.kontrolki) k->SetEnabled(false);
    }
    UstawWartoscObliczeniowa();
}

// Without a value the computed addition would only end in an error at "OBLICZ U"; a box ticked
// with none (an older file) can still be unticked.
void TForm2::UstawWartoscObliczeniowa()
{
    TCheckBox* pole = Kontrolka(*this, CheckBox4);
    pole->SetEnabled(pole->Checked() || !Kontrolka(*this, Edit13)->Text().empty());
}

void TForm2::UstawMostkiUproszczone()
{
    bool zadne = true;
    for (auto pole : {CheckBox4, CheckBox6, CheckBox7, CheckBox8}) zadne = zadne && !Kontrolka(*this, pole)->Checked();
    Kontrolka(*this, RadioGroup1)->SetEnabled(zadne);
    for (auto opis : {LabelMostkiPelne, LabelMostkiOtwory, LabelMostkiBalkony}) Kontrolka(*this, opis)->SetEnabled(zadne);
}

void TForm2::WczytajTabliceCisnien()
{
    try {
        orvik::WczytajTabliceCisnien(PlikProgramu("cis.dta"), tablicaCisnien_);
        tablicaCisnienCala_ = true;
    } catch (const EUszkodzonaTablicaCisnien& e) {
        tablicaCisnienCala_ = false;
        ShowMessage(" - Błąd", e.what(), MsgIcon::Error);
    } catch (const EInOutError& e) {
        ShowMessage(" - Błąd", e.what(), MsgIcon::Error);
    }
}

DaneU TForm2::DaneObliczenia() const
{
    const TStringGrid* sg1 = Kontrolka(*this, SG1);
    const TStringGrid* sg2 = Kontrolka(*this, SG2);
    DaneU d;
    for (int r = 0; r < liczbaWarstw && r < MaksLiczbaWarstw; ++r)
        d.warstwy.push_back({sg1->Cells(2, r), sg2->Cells(0, r), sg1->Cells(3, r), sg1->Cells(4, r)});
    for (const PoleDanychU<std::string>& p : TekstyDanychU()) {
        const TComponent* kontrolka = Kontrolka<TComponent>(*this, p.nazwa);
        if (const auto* e = dynamic_cast<const TEdit*>(kontrolka)) d.*p.pole = e->Text();
        else d.*p.pole = dynamic_cast<const TComboBox&>(*kontrolka).Text();
    }
    for (const PoleDanychU<bool>& p : ZaznaczeniaDanychU()) d.*p.pole = Kontrolka<TCheckBox>(*this, p.nazwa)->Checked();
    d.wilgotne = Kontrolka(*this, RG2)->ItemIndex() != 0;
    d.mostkiUproszczone = Kontrolka(*this, RadioGroup1)->ItemIndex();
    d.ciezkaPodloga = Kontrolka(*this, ComboBox3)->ItemIndex() == 1;
    return d;
}

void TForm2::ZapiszWarstwy(const std::vector<WarstwaU>& warstwy)
{
    TStringGrid* sg1 = Kontrolka(*this, SG1);
    TStringGrid* sg2 = Kontrolka(*this, SG2);
    for (int r = 0; r < static_cast<int>(warstwy.size()); ++r) {
        sg1->SetCells(2, r, warstwy[r].lambda);
        sg2->SetCells(0, r, warstwy[r].lambdaInna);
    }
}

void TForm2::PokazBlad(const BladDanychU& blad)
{
    UsunWynik();
    if (blad.strona >= 0) Kontrolka(*this, PageControl1)->SetActivePageIndex(blad.strona);
    ShowMessage(" - Błąd", blad.komunikat, MsgIcon::Error);
    if (blad.fokus) Kontrolka<TWinControl>(*this, *blad.fokus)->SetFocus();
    if (blad.komorka) {
        TStringGrid* sg1 = Kontrolka(*this, SG1);
        sg1->SetCol(blad.komorka->kolumna);
        sg1->SetRow(blad.komorka->wiersz);
        sg1->SetFocus();
    }
}

void TForm2::UsunWynik()
{
    Kontrolka(*this, Label30)->SetCaption(BrakWynikuU);
    Kontrolka(*this, Label33)->SetVisible(false);
}

void TForm2::PokazWynik(const WynikU& wynik)
{
    if (wynik.oporNadMembrana) Kontrolka(*this, Edit17)->SetText(*wynik.oporNadMembrana);
    if (wynik.oporCalkowity) Kontrolka(*this, Edit18)->SetText(*wynik.oporCalkowity);
    // Without a sound pressure table there is no verdict to show, neither warning nor all-clear
    // (the reset said why).
    if (tablicaCisnienCala_) PokazUk(wynik.tekstUk, wynik.kondensacja, wynik.bezOceny);
    else PokazUk(wynik.tekstUk, std::nullopt);
}

void TForm2::PokazUk(const std::string& uk, std::optional<bool> kondensacja, const std::string& bezOceny)
{
    Kontrolka(*this, Label30)->SetCaption(uk);
    TLabel* linia = Kontrolka(*this, Label33);
    const bool ostrzezenie = kondensacja.value_or(false);
    linia->SetVisible(kondensacja || !bezOceny.empty());
    linia->Font().SetColor(ostrzezenie ? kolorKondensacji : clBlack);
    linia->SetCaption(ostrzezenie ? TekstKondensacji : kondensacja ? "" : bezOceny);
}

void TForm2::BitBtn4Click()
{
    DaneU dane = DaneObliczenia();
    std::variant<BladDanychU, WynikU> wynik;
    try {
        wynik = ObliczU(dane, tablicaCisnien_);
    } catch (...) {
        // The command ends with the error's message; the cells the passes rewrote keep their texts,
        // and no earlier result stays as if it were this one's.
        ZapiszWarstwy(dane.warstwy);
        UsunWynik();
        throw;
    }
    ZapiszWarstwy(dane.warstwy);
    if (const auto* blad = std::get_if<BladDanychU>(&wynik)) PokazBlad(*blad);
    else PokazWynik(std::get<WynikU>(wynik));
}

void TForm2::RG2Click()
{
    TStringGrid* sg1 = Kontrolka(*this, SG1);
    TStringGrid* sg2 = Kontrolka(*this, SG2);
    for (int r = 0; r < sg1->RowCount(); ++r) {
        const std::string lambda = sg1->Cells(2, r);
        sg1->SetCells(2, r, sg2->Cells(0, r));
        sg2->SetCells(0, r, lambda);
    }
}

void TForm2::ComboBox2Change()
{
    const std::optional<RodzajPrzegrodyU> rodzaj = RodzajPrzegrodyUListy(Kontrolka(*this, ComboBox2)->ItemIndex());
    Kontrolka(*this, Panel9)->SetVisible(rodzaj && rodzaj->wymiary == WymiaryGruntu::BZ);
    Kontrolka(*this, Panel10)->SetVisible(rodzaj && rodzaj->wymiary == WymiaryGruntu::H);
    Kontrolka(*this, Label37)->SetCaption(rodzaj && rodzaj->grunt ? "g" : "si");
    if (!rodzaj) return;
    Kontrolka(*this, Edit8)->SetText(rodzaj->rsi);
    Kontrolka(*this, Edit9)->SetText(rodzaj->rse);
}

// B, Z and H fill Rg only for the kind they are the dimensions of: a project keeps the dimensions
// of a kind chosen before, and reading them back must not put that kind's Rg over this one's Rsi.
void TForm2::Edit10Change()
{
    if (WymiaryGruntuListy(Kontrolka(*this, ComboBox2)->ItemIndex()) != WymiaryGruntu::BZ) return;
    Kontrolka(*this, Edit8)->SetText(TekstOporuGruntuStrefyII(Kontrolka(*this, Edit10)->Text(), Kontrolka(*this, Edit11)->Text()));
}

void TForm2::Edit12Change()
{
    if (WymiaryGruntuListy(Kontrolka(*this, ComboBox2)->ItemIndex()) != WymiaryGruntu::H) return;
    Kontrolka(*this, Edit8)->SetText(TekstOporuGruntuSciany(Kontrolka(*this, Edit12)->Text()));
}

void TForm2::ComboBox3Change()
{
    const bool ciezka = Kontrolka(*this, ComboBox3)->ItemIndex() == 1;
    Kontrolka(*this, Label90)->SetEnabled(ciezka);
    Kontrolka(*this, ComboBox7)->SetEnabled(ciezka);
    const int boki = Kontrolka(*this, ComboBox7)->ItemIndex();
    if (!ciezka) Kontrolka(*this, Edit21)->SetText("0,00");
    else if (boki >= 0) Kontrolka(*this, Edit21)->SetText(Dodatek(DodatekElementowPoziomych(boki)));
}

void TForm2::ComboBox4Change()
{
    const int stropy = Kontrolka(*this, ComboBox4)->ItemIndex();
    const int sciany = Kontrolka(*this, ComboBox5)->ItemIndex();
    const int kubatura = Kontrolka(*this, ComboBox6)->ItemIndex();
    if (stropy >= 0 && sciany >= 0 && kubatura >= 0)
        Kontrolka(*this, Edit20)->SetText(Dodatek(DodatekElementowPionowych(stropy, sciany, kubatura)));
}

void TForm2::ComboBox8Change()
{
    const int klasa = Kontrolka(*this, ComboBox8)->ItemIndex();
    if (klasa >= 0) Kontrolka(*this, Edit22)->SetText(Dodatek(DodatekOtworow(klasa)));
}

} // namespace orvik
