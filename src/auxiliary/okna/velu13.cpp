#include "auxiliary/okna/velu13.h"

#include "auxiliary/dane/ProjektV.h"
#include "auxiliary/okna/ListaNumerow.h"
#include "auxiliary/okna/velu10.h"
#include "platform/base/Numbers.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cstdint>

namespace orvik {

TForm13* Form13 = nullptr;

using namespace velu13;

const TabelaFormy& TForm13::Tabela()
{
    enum : int { gPomieszczenie, gOkno };
    static const TabelaFormy tabela = {
        {.nazwa = GroupBox1, .id = gPomieszczenie, .podpis = "Nr pomieszczenia:",
         .obszar = {8, 8, 224, 56}, .kolumny = {8}},
        {.nazwa = CB1, .rodzic = gPomieszczenie, .wiersz = 0, .szerokosc = 100, .cechy = ListaWyboru},
        {.nazwa = GroupBox2, .id = gOkno, .podpis = "Nr okna/drzwi", .obszar = {8, 70, 224, 56},
         .kolumny = {8}},
        {.nazwa = CB2, .rodzic = gOkno, .wiersz = 0, .szerokosc = 100, .cechy = ListaWyboru},
        {.nazwa = BitBtn1, .podpis = "Usuń", .obszar = {8, 136, 106, 30}, .wynik = mrOk},
        {.nazwa = BitBtn2, .podpis = "Anuluj", .obszar = {126, 136, 106, 30}, .wynik = mrCancel},
    };
    return tabela;
}

TForm13::TForm13(TForm10& analiza) : TForm("Form13"), analiza_(analiza)
{
    SetCaption("ORVIK");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(240, 174);
    ZbudujFormularz(*this, *this, Tabela());
    Kontrolka(*this, CB1)->OnChange = [this] { CB1Change(); };
    Kontrolka(*this, BitBtn1)->OnClick = [this] { BitBtn1Click(); };
    OnActivate = [this] { FormActivate(); };
}

void TForm13::FormActivate()
{
    WypelnijNumery(*Kontrolka(*this, CB1), analiza_.LiczbaPomieszczen());
    Kontrolka(*this, CB1)->SetItemIndex(0);
    CB1Change();
}

void TForm13::CB1Change()
{
    const int pomieszczenie = StrToInt(Kontrolka(*this, CB1)->Text());
    // No room has more windows in the data table than the table holds, whatever its count says.
    const std::int64_t okna = analiza_.LiczbaOkienDo(pomieszczenie) - analiza_.LiczbaOkienDo(pomieszczenie - 1);
    WypelnijNumery(*Kontrolka(*this, CB2), static_cast<int>(std::min<std::int64_t>(okna, MaksOkien)));
}

void TForm13::BitBtn1Click()
{
    if (Kontrolka(*this, CB2)->Items().Count() == 1) {
        ShowMessage(" - Informacja", "Nie można usunąc jedynego okna (jedynych drzwi) w pomieszczeniu.",
                    MsgIcon::Information);
        return;
    }
    // No window chosen: the empty choice is no number, and nothing is removed.
    const int okno = StrToInt(Kontrolka(*this, CB2)->Text());
    analiza_.UsunOkno(StrToInt(Kontrolka(*this, CB1)->Text()), okno);
}

} // namespace orvik
