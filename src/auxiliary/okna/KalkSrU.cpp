#include "auxiliary/okna/KalkSrU.h"

#include "auxiliary/dane/SredniU.h"
#include "auxiliary/dane/WynikProjektuU.h"
#include "auxiliary/okna/DialogiProjektuU.h"
#include "platform/services/Services.h"

#include <variant>

namespace orvik {

TForm37* Form37 = nullptr;

using namespace KalkSrU;

namespace {

enum : int { gCzesci };

constexpr int kolumnaF = 1;
constexpr int kolumnaU = 2;
constexpr int kolumnaPrzycisku = 3;

TabelaFormy ZbudujTabele()
{
    using K = KlasaKontrolki;
    TabelaFormy tabela = {
        {.nazwa = {K::Ramka}, .id = gCzesci, .obszar = {8, 8, 384, 412}, .kolumny = {10, 40, 140, 240}},
        {.nazwa = {K::Etykieta}, .rodzic = gCzesci, .podpis = "F [m²]", .wiersz = 0, .kolumna = kolumnaF},
        {.nazwa = {K::Etykieta}, .rodzic = gCzesci, .podpis = "U [W/(m²·K)]", .wiersz = 0, .kolumna = kolumnaU},
    };
    for (std::size_t r = 0; r < Wiersze.size(); ++r) {
        const int wiersz = static_cast<int>(r) + 1;
        tabela.push_back({.nazwa = {K::Etykieta}, .rodzic = gCzesci, .podpis = std::to_string(wiersz) + ".",
                          .wiersz = wiersz, .kolumna = 0});
        tabela.push_back({.nazwa = Wiersze[r].f, .rodzic = gCzesci, .wiersz = wiersz, .kolumna = kolumnaF, .szerokosc = 90});
        tabela.push_back({.nazwa = Wiersze[r].u, .rodzic = gCzesci, .wiersz = wiersz, .kolumna = kolumnaU, .szerokosc = 90});
        tabela.push_back({.nazwa = Wiersze[r].pobierzU, .rodzic = gCzesci, .podpis = "Pobierz U", .wiersz = wiersz,
                          .kolumna = kolumnaPrzycisku, .szerokosc = 130,
                          .podpowiedz = "Pobierz U z projektu zapisanego w kalkulatorze U"});
    }
    const std::vector<OpisKontrolki> wynik = {
        {.nazwa = {K::Etykieta}, .podpis = "U śr:", .obszar = {24, 434}, .cechy = Pogrubiona},
        {.nazwa = Label4, .podpis = "0,00", .obszar = {80, 434, 60, 0}, .cechy = Pogrubiona},
        {.nazwa = {K::Etykieta}, .podpis = "W/m²·K", .obszar = {144, 434}},
        {.nazwa = BitBtn11, .podpis = "Prześlij do ORVIK", .obszar = {8, 464, 190, 30}, .wynik = mrOk},
        {.nazwa = BitBtn12, .podpis = "Wyczyść", .obszar = {202, 464, 190, 30}},
    };
    tabela.insert(tabela.end(), wynik.begin(), wynik.end());
    return tabela;
}

} // namespace

const TabelaFormy& TForm37::Tabela()
{
    static const TabelaFormy tabela = ZbudujTabele();
    return tabela;
}

TForm37::TForm37(std::unique_ptr<PolaOkna> polaGlownegoOkna)
    : TForm("Form37"), polaGlownegoOkna_(std::move(polaGlownegoOkna))
{
    SetCaption("ORVIK - kalkulator U śr.");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientSize(400, 502);
    ZbudujFormularz(*this, *this, Tabela());

    for (const WierszCzesci& w : Wiersze) {
        Kontrolka(*this, w.f)->OnChange = [this] { Edit1Change(); };
        Kontrolka(*this, w.u)->OnChange = [this] { Edit1Change(); };
        TEdit* u = Kontrolka(*this, w.u);
        Kontrolka(*this, w.pobierzU)->OnClick = [this, u] { PobierzU(*u); };
    }
    Kontrolka(*this, BitBtn11)->OnClick = [this] { BitBtn11Click(); };
    Kontrolka(*this, BitBtn12)->OnClick = [this] { BitBtn12Click(); };
}

void TForm37::Edit1Change()
{
    std::vector<CzescPrzegrody> czesci;
    for (const WierszCzesci& w : Wiersze)
        czesci.push_back({Kontrolka(*this, w.f)->Text(), Kontrolka(*this, w.u)->Text()});
    Kontrolka(*this, Label4)->SetCaption(SredniU(czesci));
}

void TForm37::PobierzU(TEdit& pole)
{
    const auto plik = Services::files().openFile(OtwarcieProjektuU);
    if (!plik) return;
    const std::variant<std::string, BrakUProjektu> u = UProjektu(*plik);
    if (const auto* tekst = std::get_if<std::string>(&u)) {
        pole.SetText(*tekst);
        return;
    }
    const auto komunikat = [](BrakUProjektu brak) -> std::string {
        switch (brak) {
        case BrakUProjektu::BezWyniku:
            return "Podany projekt nie zawiera obliczonego współczynnika Uk - otwórz go w kalkulatorze U i oblicz "
                   "współczynnik.";
        case BrakUProjektu::PozaZakresem:
            return "Współczynnik Uk zapisany w podanym projekcie leży poza zakresem możliwym dla przegrody!";
        case BrakUProjektu::PlikUszkodzony: break;
        }
        return "Podany plik nie zawiera projektu wykonanego w tym programie lub jest uszkodzony.";
    };
    ShowMessage(" - Błąd", komunikat(std::get<BrakUProjektu>(u)), MsgIcon::Error);
}

void TForm37::BitBtn11Click()
{
    if (poleDocelowe) polaGlownegoOkna_->przyjmij({{*poleDocelowe, Kontrolka(*this, Label4)->Caption()}});
}

void TForm37::BitBtn12Click()
{
    for (const WierszCzesci& w : Wiersze) {
        Kontrolka(*this, w.f)->SetText("");
        Kontrolka(*this, w.u)->SetText("");
    }
    Kontrolka(*this, Edit1)->SetFocus();
}

} // namespace orvik
