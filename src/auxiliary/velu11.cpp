#include "auxiliary/velu11.h"

#include "auxiliary/ListaNumerow.h"
#include "auxiliary/velu10.h"
#include "platform/base/Numbers.h"

namespace orvik {

TForm11* Form11 = nullptr;

using namespace velu11;

const TabelaFormy& TForm11::Tabela()
{
    enum : int { gNumer };
    static const TabelaFormy tabela = {
        {.nazwa = {KlasaKontrolki::Ramka, "GroupBox1"}, .id = gNumer, .podpis = "Nr pomieszczenia do usunięcia:",
         .obszar = {8, 8, 224, 56}, .kolumny = {8}},
        {.nazwa = CB1, .rodzic = gNumer, .wiersz = 0, .szerokosc = 100, .cechy = ListaWyboru},
        {.nazwa = BitBtn1, .podpis = "Usuń", .obszar = {8, 74, 106, 30}, .wynik = mrOk},
        {.nazwa = BitBtn2, .podpis = "Anuluj", .obszar = {126, 74, 106, 30}, .wynik = mrCancel},
    };
    return tabela;
}

TForm11::TForm11(TForm10& analiza) : TForm("Form11"), analiza_(analiza)
{
    SetCaption("ORVIK");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(240, 112);
    ZbudujFormularz(*this, *this, Tabela());
    Kontrolka(*this, BitBtn1)->OnClick = [this] { BitBtn1Click(); };
    OnActivate = [this] { FormActivate(); };
}

void TForm11::FormActivate()
{
    WypelnijNumery(*Kontrolka(*this, CB1), analiza_.LiczbaPomieszczen());
    Kontrolka(*this, CB1)->SetItemIndex(0);
}

void TForm11::BitBtn1Click() { analiza_.UsunPomieszczenie(StrToInt(Kontrolka(*this, CB1)->Text())); }

} // namespace orvik
