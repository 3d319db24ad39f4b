#include "optim/okna/velu15.h"

#include "calc/NazwyOknaGlownego.h"
#include "calc/PolaOkna.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Zakresy.h"
#include "platform/services/Services.h"

#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

namespace orvik {

TForm15* Form15 = nullptr;

using namespace velu15;

namespace {

enum : int { gStrumien, gWymiana, gWspolczynniki };

// The table's rows: (count or air changes, rate per room or volume).
const std::pair<NazwaKontrolki<KlasaKontrolki::Edycja>, NazwaKontrolki<KlasaKontrolki::Edycja>> WierszeTabeli[] = {
    {Edit73, Edit74}, {Edit75, Edit76}, {Edit77, Edit78}, {Edit79, Edit80}, {Edit86, Edit87},
};

struct PoleSprawdzane {
    NazwaKontrolki<KlasaKontrolki::Edycja> pole;
    const char* nazwa;
    Zakres zakres;
};

// In screen order; the last three only in the detailed method. A room kind's air exchange is the
// air stream of one room; the counts and the volume reach the check through the stream they sum to.
const PoleSprawdzane PolaSprawdzane[] = {
    {Edit74, "Wymiana powietrza - łazienki z WC", ZakresStrumieniaPowietrza},
    {Edit76, "Wymiana powietrza - kuchnie", ZakresStrumieniaPowietrza},
    {Edit78, "Wymiana powietrza - WC", ZakresStrumieniaPowietrza},
    {Edit80, "Wymiana powietrza - korytarze", ZakresStrumieniaPowietrza},
    {Edit86, "Ilość wymian - pomieszczenia", ZakresKrotnosciWymian},
    {Edit117, "Strumień powietrza wentylacyjnego", ZakresStrumieniaPowietrza},
    {Edit82, "Wymiana powietrza w pomieszczeniach użytkowanych POWYŻEJ 12h/dobę", ZakresKubatury},
    {Edit81, "Wymiana powietrza w pomieszczeniach użytkowanych PONIŻEJ 12h/dobę", ZakresKubatury},
};
const PoleSprawdzane WspolczynnikiSprawdzane[] = {
    {EditCr, "Współczynnik cr", ZakresWspolczynnikaKorekcyjnego},
    {EditCm, "Współczynnik cm", ZakresWspolczynnikaKorekcyjnego},
    {EditCw, "Współczynnik cw", ZakresWspolczynnikaKorekcyjnego},
};
// What the air-exchange analysis sends besides.
const PoleSprawdzane PolaNieSprawdzane[] = {
    {Edit73, "Ilość - łazienki z WC", ZakresLiczby},
    {Edit75, "Ilość - kuchnie", ZakresLiczby},
    {Edit77, "Ilość - WC", ZakresLiczby},
    {Edit79, "Ilość - korytarze", ZakresLiczby},
    {Edit87, "Kubatura pomieszczeń ogrzewanych", ZakresKubaturyPomieszczen},
};

// A text that is not a number, or a sum beyond any float: no stream the user can go on with.
void ZlyStrumien(TEdit& strumien)
{
    strumien.SetText("błąd");
    ShowMessage(" - Błąd", "Podałeś złe dane!", MsgIcon::Warning);
}

} // namespace

const TabelaFormy& TForm15::Tabela()
{
    using K = KlasaKontrolki;
    auto etykieta = [](int rodzic, int wiersz, int kolumna, const char* tekst) {
        return OpisKontrolki{.nazwa = {K::Etykieta}, .rodzic = rodzic, .podpis = tekst, .wiersz = wiersz, .kolumna = kolumna};
    };
    auto liczba = [](Nazwa nazwa, int wiersz, int kolumna, const char* tekst, const char* jednostka) {
        return OpisKontrolki{.nazwa = std::move(nazwa), .rodzic = gStrumien, .wiersz = wiersz, .kolumna = kolumna,
                             .szerokosc = 70, .tekst = tekst, .jednostka = jednostka};
    };
    static const TabelaFormy tabela = [&] {
        TabelaFormy t = {
            {.nazwa = GroupBox37, .id = gStrumien, .podpis = "Strumień powietrza wentylacyjnego w budynku po termomodernizacji",
             .obszar = {8, 8, 600, 262}, .kolumny = {12, 190, 300}},
            etykieta(gStrumien, 0, 1, "Ilość"),
            etykieta(gStrumien, 0, 2, "Wymiana powietrza"),
            etykieta(gStrumien, 5, 1, "Ilość wymian"),
            etykieta(gStrumien, 5, 2, "Kubatura pomieszczeń ogrzewanych"),
            etykieta(gStrumien, 6, 0, "Pomieszczenia"),
            liczba(Edit86, 6, 1, "1", ""),
            liczba(Edit87, 6, 2, "", "m³"),
            etykieta(gStrumien, 7, 0, "Strumień powietrza wentylacyjnego"),
            {.nazwa = Edit117, .rodzic = gStrumien, .wiersz = 7, .kolumna = 2,
             .szerokosc = 70, .tekst = "0", .jednostka = "m³/h", .cechy = Wynik},
            {.nazwa = {K::Etykieta}, .rodzic = gStrumien, .podpis = "przyjmij wartości zgodne z wymaganiami normowymi",
             .obszar = {12, 212}},
            {.nazwa = {K::Etykieta}, .rodzic = gStrumien, .podpis = "lub skorzystaj z programu pomocniczego", .obszar = {12, 230}},
            {.nazwa = BitBtn18, .rodzic = gStrumien, .podpis = "Oblicz V", .obszar = {400, 214, 90, 30}},

            {.nazwa = {K::Etykieta}, .podpis = "Strumień powietrza wentylacyjnego w budynku przed termomodernizacją [m³/h]:",
             .obszar = {12, 280}},
            // Its form text stays until the window is first shown: a project saved before that
            // holds it, and opening one puts it back.
            {.nazwa = Label2, .podpis = "Label2", .obszar = {520, 280, 80, 0}},
            {.nazwa = {K::Etykieta}, .podpis = "Zmiana [%]:", .obszar = {12, 300}},
            {.nazwa = Label4, .podpis = "0", .obszar = {520, 300, 80, 0}},

            {.nazwa = {K::Ramka}, .id = gWymiana, .podpis = "Wymiana powietrza w budynku po termomodernizacji",
             .obszar = {8, 324, 600, 80}, .kolumny = {12, 400}},
            {.nazwa = Edit82, .rodzic = gWymiana, .podpis = "w pomieszczeniach użytkowanych POWYŻEJ 12 h/dobę:", .wiersz = 0,
             .kolumna = 1, .szerokosc = 70, .jednostka = "m³"},
            {.nazwa = Edit81, .rodzic = gWymiana, .podpis = "w pomieszczeniach użytkowanych PONIŻEJ 12 h/dobę:", .wiersz = 1,
             .kolumna = 1, .szerokosc = 70, .jednostka = "m³"},

            {.nazwa = GroupBox83, .id = gWspolczynniki, .podpis = "Współczynniki korekcyjne w budynku po termomodernizacji",
             .obszar = {8, 410, 600, 56}, .kolumny = {12, 40, 140, 168, 268, 296}, .cechy = Ukryta},
            {.nazwa = EditCr, .rodzic = gWspolczynniki, .podpis = "cr", .wiersz = 0, .kolumna = 1, .szerokosc = 60},
            {.nazwa = EditCm, .rodzic = gWspolczynniki, .podpis = "cm", .wiersz = 0, .kolumna = 3, .szerokosc = 60},
            {.nazwa = EditCw, .rodzic = gWspolczynniki, .podpis = "cw", .wiersz = 0, .kolumna = 5, .szerokosc = 60},

            {.nazwa = BitBtn1, .podpis = "DALEJ", .obszar = {258, 476, 100, 30}},
        };
        // The rooms' rows: a count and the air per room, each rate with its standard value.
        const char* pomieszczenia[] = {"Łazienki z WC", "Kuchnie", "WC", "Korytarze"};
        const char* wymiana[] = {"50", "70", "30", "15"};
        for (int i = 0; i < 4; ++i) {
            t.push_back(etykieta(gStrumien, 1 + i, 0, pomieszczenia[i]));
            t.push_back(liczba(WierszeTabeli[i].first, 1 + i, 1, "", ""));
            t.push_back(liczba(WierszeTabeli[i].second, 1 + i, 2, wymiana[i], "m³/h"));
        }
        return t;
    }();
    return tabela;
}

TForm15::TForm15() : TForm("Form15")
{
    SetCaption("ORVIK");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientSize(616, 540);
    ZbudujFormularz(*this, *this, Tabela());

    auto* menu = new TMainMenu(this, "MainMenu1");
    auto* dalej = new TMenuItem(menu, velu15::OK1, "DALEJ");
    dalej->SetDefault(true);
    dalej->OnClick = [this] { DalejClick(); };
    StatusBar1 = new TStatusBar(this, "StatusBar1");
    StatusBar1->SetAlign(alBottom);
    StatusBar1->SetAutoHint(true);

    // Coming back from the air-exchange analysis keeps what the analysis sent.
    SetActivateOnReturn(false);
    OnActivate = [this] { FormActivate(); };
    OnCloseQuery = [this](bool& mozna) { FormCloseQuery(mozna); };
    for (const auto& [liczba, wymiana] : WierszeTabeli)
        for (auto nazwa : {liczba, wymiana}) Kontrolka(*this, nazwa)->OnChange = [this] { Edit74Change(); };
    Kontrolka(*this, BitBtn18)->OnClick = [this] { BitBtn18Click(); };
    Kontrolka(*this, BitBtn1)->OnClick = [this] { DalejClick(); };
    for (auto nazwa : {EditCr, EditCm}) {
        Kontrolka(*this, nazwa)->OnEnter = [this, nazwa] {
            if (oknoGlowne_.pokazPomoc) oknoGlowne_.pokazPomoc(*Kontrolka(*this, nazwa));
        };
        Kontrolka(*this, nazwa)->OnExit = [this] {
            if (oknoGlowne_.ukryjPomoc) oknoGlowne_.ukryjPomoc();
        };
    }
}

bool TForm15::Dokladna() const { return oknoGlowne_.pola && oknoGlowne_.pola->zaznaczony(velu1::Dokladna); }

void TForm15::FormActivate()
{
    if (!oknoGlowne_.pola) throw std::logic_error("Form15 shown before the main window handed it its fields");
    const PolaOkna& glowne = *oknoGlowne_.pola;
    Kontrolka(*this, Label2)->SetCaption(glowne.tekst(velu1::Edit117));

    // The hints name the values before modernisation; the part after "|" goes to the status bar.
    auto przed = [&glowne](NazwaPola pole) { return "przed: " + glowne.tekst(pole); };
    // The main window's fields of the same names hold the values before.
    for (auto nazwa : {Edit74, Edit76, Edit78, Edit80, Edit87}) Kontrolka(*this, nazwa)->SetHint(przed(nazwa) + " m^3");
    for (auto nazwa : {Edit86, Edit73, Edit75, Edit77, Edit79}) Kontrolka(*this, nazwa)->SetHint(przed(nazwa));
    for (auto nazwa : {Edit82, Edit81})
        Kontrolka(*this, nazwa)->SetHint(przed(nazwa) + " m^3|Podaj kubaturę pomieszczeń");
    Kontrolka(*this, EditCr)->SetHint(przed(velu1::Edit277));
    Kontrolka(*this, EditCm)->SetHint(przed(velu1::Edit294));
    Kontrolka(*this, EditCw)->SetHint(przed(velu1::Edit278) + "|Budynek wysoki lub na otwartej przestrzeni - 1,2. Inne budynki - 1.0.");

    // The counts and the heated rooms' volume come from the building as it is; the rates, air
    // changes, volumes and coefficients stay this window's own.
    for (auto nazwa : {Edit73, Edit75, Edit77, Edit79, Edit87}) Kontrolka(*this, nazwa)->SetText(glowne.tekst(nazwa));
    Kontrolka(*this, GroupBox83)->SetVisible(Dokladna());
    Edit74Change();
}

void TForm15::Edit74Change()
{
    TEdit* strumien = Kontrolka(*this, Edit117);
    float suma = 0;
    try {
        for (const auto& [liczba, wymiana] : WierszeTabeli) {
            const std::string& a = Kontrolka(*this, liczba)->Text();
            const std::string& b = Kontrolka(*this, wymiana)->Text();
            if (!a.empty() && !b.empty()) suma = Single(suma + StrToFloat(a) * StrToFloat(b));
        }
    } catch (const EConvertError&) {
        ZlyStrumien(*strumien);
        return;
    }
    // Beyond any float, or rows of opposite infinite streams: no stream to show.
    if (!std::isfinite(suma)) {
        ZlyStrumien(*strumien);
        return;
    }
    strumien->SetText(FormatFloat("0", suma));
    // Without a stream before (0, or not a number) there is no change to show, nor when the change
    // is beyond any whole number; the stream after stays usable, so the window can still be closed.
    std::string zmiana;
    double przed = 0;
    if (TryStrToFloat(Kontrolka(*this, Label2)->Caption(), przed) && przed != 0) {
        try {
            zmiana = std::to_string(Round(100 - 100 * StrToFloat(strumien->Text()) / przed));
        } catch (const EInvalidOp&) {
        }
    }
    Kontrolka(*this, Label4)->SetCaption(zmiana);
}

bool TForm15::SprawdzPoleWentylacji(TEdit& pole, const std::string& nazwa, const Zakres& zakres)
{
    if (pole.Text().empty()) pole.SetText("0");
    if (LiczbaWZakresie(pole.Text(), zakres)) return true;
    ShowMessage(" - Błędne dane", KomunikatBlednejWartosci(nazwa), MsgIcon::Warning);
    if (pole.CanFocus())
        pole.SetFocus();
    else
        SetActiveControl(&pole);
    return false;
}

bool TForm15::SprawdzDaneWentylacji()
{
    for (const PoleSprawdzane& p : PolaSprawdzane)
        if (!SprawdzPoleWentylacji(*Kontrolka(*this, p.pole), p.nazwa, p.zakres)) return false;
    if (!Dokladna()) return true;
    for (const PoleSprawdzane& p : WspolczynnikiSprawdzane)
        if (!SprawdzPoleWentylacji(*Kontrolka(*this, p.pole), p.nazwa, p.zakres)) return false;
    return true;
}

std::optional<ZakresPola> TForm15::ZakresPolaWentylacji(NazwaKontrolki<KlasaKontrolki::Edycja> pole)
{
    using Tabela = std::span<const PoleSprawdzane>;
    for (const Tabela tabela : {Tabela(PolaSprawdzane), Tabela(WspolczynnikiSprawdzane), Tabela(PolaNieSprawdzane)})
        for (const PoleSprawdzane& p : tabela)
            if (p.pole == pole) return ZakresPola{p.zakres, p.nazwa};
    return std::nullopt;
}

void TForm15::FormCloseQuery(bool& mozna) { mozna = SprawdzDaneWentylacji(); }

void TForm15::DalejClick() { SetModalResult(mrOk); }

void TForm15::BitBtn18Click()
{
    Hide();
    if (oknoGlowne_.analizaWymiany) oknoGlowne_.analizaWymiany();
    Show();
}

} // namespace orvik
