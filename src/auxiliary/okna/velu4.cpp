#include "auxiliary/okna/velu4.h"

#include "auxiliary/okna/velu2.h"

namespace orvik {

TForm4* Form4 = nullptr;

using namespace velu4;

namespace {
enum : int { gWarstwa };
} // namespace

const TabelaFormy& TForm4::Tabela()
{
    using K = KlasaKontrolki;
    static const TabelaFormy tabela = {
        {.nazwa = {K::Ramka}, .id = gWarstwa, .podpis = "Nr warstwy do usunięcia:", .obszar = {8, 8, 200, 56}},
        {.nazwa = CB1, .rodzic = gWarstwa, .obszar = {12, 22, 176, 22}, .cechy = ListaWyboru},
        {.nazwa = BitBtn1, .podpis = "Usuń", .obszar = {8, 74, 95, 28}, .wynik = mrOk},
        {.nazwa = BitBtn2, .podpis = "Anuluj", .obszar = {113, 74, 95, 28}, .wynik = mrCancel},
    };
    return tabela;
}

TForm4::TForm4() : TForm("Form4")
{
    SetCaption("ORVIK");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(216, 110);
    ZbudujFormularz(*this, *this, Tabela());
    OnActivate = [this] { FormActivate(); };
    Kontrolka(*this, BitBtn1)->OnClick = [this] { BitBtn1Click(); };
}

void TForm4::FormActivate()
{
    TComboBox* numery = Kontrolka(*this, CB1);
    numery->Items().Clear();
    for (int k = 1; k <= Form2->liczbaWarstw; ++k) numery->Items().Add(std::to_string(k));
    numery->SetItemIndex(0);
}

// The layers after the chosen one move up a row in both grids; the numbers stay in order.
void TForm4::BitBtn1Click()
{
    const int j = Kontrolka(*this, CB1)->ItemIndex() + 1;
    const int n = Form2->liczbaWarstw;
    if (j < 1 || j > n) return;
    TStringGrid* sg1 = Kontrolka(*Form2, velu2::SG1);
    TStringGrid* sg2 = Kontrolka(*Form2, velu2::SG2);
    for (int r = j; r < n; ++r) {
        for (int k = 0; k < 5; ++k) sg1->SetCells(k, r - 1, sg1->Cells(k, r));
        sg2->SetCells(0, r - 1, sg2->Cells(0, r));
    }
    for (int k = 0; k < 5; ++k) sg1->SetCells(k, n - 1, "");
    sg2->SetCells(0, n - 1, "");
    Form2->liczbaWarstw = n - 1;
    for (int r = 0; r < n - 1; ++r) sg1->SetCells(0, r, std::to_string(r + 1));
}

} // namespace orvik
