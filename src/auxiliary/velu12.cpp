#include "auxiliary/velu12.h"

#include "auxiliary/ListaNumerow.h"
#include "auxiliary/velu10.h"
#include "platform/base/Numbers.h"

namespace orvik {

TForm12* Form12 = nullptr;

using namespace velu12;

const TabelaFormy& TForm12::Tabela()
{
    enum : int { gNumer };
    static const TabelaFormy tabela = {
        {.nazwa = {KlasaKontrolki::Ramka, "GroupBox1"}, .id = gNumer, .podpis = "Nr pomieszczenia:",
         .obszar = {8, 8, 224, 56}, .kolumny = {8}},
        {.nazwa = CB1, .rodzic = gNumer, .wiersz = 0, .szerokosc = 100, .cechy = ListaWyboru},
        {.nazwa = BitBtn1, .podpis = "Dodaj", .obszar = {8, 74, 106, 30}, .wynik = mrOk},
        {.nazwa = BitBtn2, .podpis = "Anuluj", .obszar = {126, 74, 106, 30}, .wynik = mrCancel},
    };
    return tabela;
}

TForm12::TForm12(TForm10& analiza) : TForm("Form12"), analiza_(analiza)
{
    SetCaption("ORVIK");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(240, 112);
    ZbudujFormularz(*this, *this, Tabela());
    Kontrolka(*this, BitBtn1)->OnClick = [this] { BitBtn1Click(); };
    OnActivate = [this] { FormActivate(); };
}

void TForm12::FormActivate()
{
    WypelnijNumery(*Kontrolka(*this, CB1), analiza_.LiczbaPomieszczen());
    Kontrolka(*this, CB1)->SetItemIndex(0);
}

void TForm12::BitBtn1Click() { analiza_.DodajOkno(StrToInt(Kontrolka(*this, CB1)->Text())); }

} // namespace orvik
