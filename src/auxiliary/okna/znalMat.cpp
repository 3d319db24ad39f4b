#include "auxiliary/okna/znalMat.h"

#include "auxiliary/dane/Materialy.h"
#include "auxiliary/okna/velu3.h"

#include <array>

namespace orvik {

TForm7* Form7 = nullptr;

using namespace znalMat;

const TabelaFormy& TForm7::Tabela()
{
    using K = KlasaKontrolki;
    const auto naglowek = [](const char* tekst, int lewa, int szerokosc, const char* podpowiedz = "") {
        return OpisKontrolki{.nazwa = {K::Panel}, .podpis = tekst, .obszar = {lewa, 8, szerokosc, 22}, .podpowiedz = podpowiedz};
    };
    static const TabelaFormy tabela = {
        naglowek("Kategoria", 8, 180),
        naglowek("Nazwa materiału", 188, 300),
        naglowek("λ", 488, 120, "Współczynnik przewodzenia ciepła [W/(m*K)]"),
        naglowek("Gęstość", 608, 60, "Gęstość objętościowa w stanie suchym [kg/m^3]"),
        naglowek("Grubość", 668, 60, "Grubość warstwy [m]"),
        naglowek("Kod", 728, 40, "Dotyczy warstw powietrza"),
        {.nazwa = StringGrid1, .obszar = {8, 30, 764, 320},
         .siatka = {.kolumny = 7, .wiersze = LiczbaWierszy, .szerokoscKolumny = 60, .wysokoscWiersza = 19}},
        {.nazwa = BitBtn1, .podpis = "Wybierz", .obszar = {270, 360, 110, 30}, .wynik = mrOk},
        {.nazwa = BitBtn2, .podpis = "Anuluj", .obszar = {400, 360, 110, 30}, .wynik = mrCancel},
    };
    return tabela;
}

TForm7::TForm7() : TForm("Form7")
{
    SetCaption("ORVIK - znalezione materiały");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(780, 400);
    ZbudujFormularz(*this, *this, Tabela());
    TStringGrid* wyniki = Kontrolka(*this, StringGrid1);
    wyniki->SetRowSelect(true);
    // Under their headers: group, name, the two λ, density, thickness, code.
    constexpr std::array<int, 7> szerokosci = {180, 300, 60, 60, 60, 60, 40};
    for (int k = 0; k < 7; ++k) wyniki->SetColWidths(k, szerokosci[k]);
    OnActivate = [wyniki] { wyniki->SetRow(0); };
    Kontrolka(*this, BitBtn1)->OnClick = [this] { BitBtn1Click(); };
}

void TForm7::WyczyscWyniki()
{
    TStringGrid* wyniki = Kontrolka(*this, StringGrid1);
    for (int r = 0; r < wyniki->RowCount(); ++r)
        for (int k = 0; k < wyniki->ColCount(); ++k) wyniki->SetCells(k, r, "");
}

int TForm7::PierwszyWolnyWiersz() const
{
    const TStringGrid* wyniki = Kontrolka(*this, StringGrid1);
    int r = 0;
    while (r < wyniki->RowCount() && !wyniki->Cells(0, r).empty()) ++r;
    return r;
}

void TForm7::DodajZnaleziony(const std::string& grupa, const TMaterial& m)
{
    const int r = PierwszyWolnyWiersz();
    TStringGrid* wyniki = Kontrolka(*this, StringGrid1);
    if (r >= wyniki->RowCount()) return;
    const std::string pola[] = {grupa, m.nazwa, m.lambdaSrednioWilgotne, m.lambdaWilgotne, m.gestosc, m.grubosc, m.kod};
    for (int k = 0; k < 7; ++k) wyniki->SetCells(k, r, pola[k]);
}

// The chosen row goes into the material window's fields; its lists stay as they are.
void TForm7::BitBtn1Click()
{
    const TStringGrid* wyniki = Kontrolka(*this, StringGrid1);
    const int r = wyniki->Row();
    Kontrolka(*Form3, velu3::Edit1)->SetText(wyniki->Cells(1, r));
    Kontrolka(*Form3, velu3::Edit2)->SetText(wyniki->Cells(2, r));
    Kontrolka(*Form3, velu3::Edit3)->SetText(wyniki->Cells(3, r));
    Kontrolka(*Form3, velu3::Edit5)->SetText(wyniki->Cells(4, r));
    Kontrolka(*Form3, velu3::Edit7)->SetText(wyniki->Cells(5, r));
    Kontrolka(*Form3, velu3::Label5)->SetCaption(wyniki->Cells(6, r));
}

} // namespace orvik
