#include "auxiliary/okna/DialogPomieszczenia.h"

#include "auxiliary/okna/ListaNumerow.h"
#include "auxiliary/okna/velu10.h"
#include "platform/base/Numbers.h"

namespace orvik {

using namespace dialogPomieszczenia;

TabelaFormy TDialogPomieszczenia::TabelaDialogu(const std::string& naglowek, const std::string& polecenie)
{
    enum : int { gNumer };
    return {
        {.nazwa = GroupBox1, .id = gNumer, .podpis = naglowek, .obszar = {8, 8, 224, 56},
         .kolumny = {8}},
        {.nazwa = CB1, .rodzic = gNumer, .wiersz = 0, .szerokosc = 100, .cechy = ListaWyboru},
        {.nazwa = BitBtn1, .podpis = polecenie, .obszar = {8, 74, 106, 30}, .wynik = mrOk},
        {.nazwa = BitBtn2, .podpis = "Anuluj", .obszar = {126, 74, 106, 30}, .wynik = mrCancel},
    };
}

TDialogPomieszczenia::TDialogPomieszczenia(const std::string& nazwa, const TabelaFormy& tabela, TForm10& analiza)
    : TForm(nazwa), analiza_(analiza)
{
    SetCaption("ORVIK");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(240, 112);
    ZbudujFormularz(*this, *this, tabela);
    Kontrolka(*this, BitBtn1)->OnClick = [this] { Wykonaj(StrToInt(Kontrolka(*this, CB1)->Text())); };
    OnActivate = [this] { FormActivate(); };
}

void TDialogPomieszczenia::FormActivate()
{
    WypelnijNumery(*Kontrolka(*this, CB1), analiza_.LiczbaPomieszczen());
    Kontrolka(*this, CB1)->SetItemIndex(0);
}

} // namespace orvik
