#include "auxiliary/okna/ORVIK_F_ok.h"

#include "auxiliary/dane/ModelPowierzchni.h"
#include "auxiliary/okna/ORVIK_F.h"

namespace orvik {

TForm32* Form32 = nullptr;

using namespace orvik_f_ok;

namespace {
enum : int { gOtwor };
} // namespace

const TabelaFormy& TForm32::Tabela()
{
    static const TabelaFormy tabela = {
        {.nazwa = GroupBox1, .id = gOtwor, .obszar = {8, 4, 264, 192}, .kolumny = {8, 90, 170, 240}},
        {.nazwa = ComboBox1, .rodzic = gOtwor, .podpis = "Typ:", .wiersz = 0, .kolumna = 1, .rozpietosc = 2,
         .cechy = ListaWyboru},
        {.nazwa = Edit2, .rodzic = gOtwor, .podpis = "Wysokość:", .wiersz = 1, .kolumna = 1, .jednostka = "m",
         .cechy = Wynik},
        {.nazwa = Edit3, .rodzic = gOtwor, .podpis = "Szerokość:", .wiersz = 2, .kolumna = 1, .jednostka = "m",
         .cechy = Wynik},
        {.nazwa = Edit1, .rodzic = gOtwor, .podpis = "Ilość:", .wiersz = 3, .kolumna = 1},
        {.nazwa = CheckBox1, .rodzic = gOtwor, .podpis = "", .wiersz = 4, .kolumna = 1},
        {.nazwa = {KlasaKontrolki::Etykieta}, .rodzic = gOtwor, .podpis = "Drzwi:", .wiersz = 4, .kolumna = 0},
        {.nazwa = Edit4, .rodzic = gOtwor, .podpis = "U:", .wiersz = 5, .kolumna = 1, .jednostka = "W/m²·K"},
        {.nazwa = Edit5, .rodzic = gOtwor, .podpis = "TR:", .wiersz = 6, .kolumna = 1},
        {.nazwa = BitBtn1, .podpis = "OK", .obszar = {100, 204, 80, 28}},
    };
    return tabela;
}

TForm32::TForm32() : TForm("Form32")
{
    SetCaption("ORVIK F - edycja danych okna/drzwi");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(280, 242);
    ZbudujFormularz(*this, *this, Tabela());
    Kontrolka(*this, ComboBox1)->OnChange = [this] { ComboBox1Change(); };
    Kontrolka(*this, BitBtn1)->OnClick = [this] { BitBtn1Click(); };
    OnActivate = [this] { FormActivate(); };
}

void TForm32::FormActivate()
{
    const TStringGrid* otwory = Kontrolka(*Form29, orvik_f::StringGrid2);
    const int wiersz = otwory->Row();
    TComboBox* typ = Kontrolka(*this, ComboBox1);
    typ->Items().Clear();
    for (int i = 0; i < kontroler->LiczbaTypowOtworow(); ++i) typ->Items().Add(kontroler->TypOtworu(i).nazwa);
    typ->SetItemIndex(kontroler->IndeksTypuOtworu(otwory->Cells(0, wiersz)));
    Kontrolka(*this, Edit2)->SetText(otwory->Cells(1, wiersz));
    Kontrolka(*this, Edit3)->SetText(otwory->Cells(2, wiersz));
    Kontrolka(*this, Edit1)->SetText(otwory->Cells(3, wiersz));
    Kontrolka(*this, CheckBox1)->SetChecked(otwory->Cells(4, wiersz) == "TAK");
    Kontrolka(*this, Edit4)->SetText(otwory->Cells(5, wiersz));
    Kontrolka(*this, Edit5)->SetText(otwory->Cells(6, wiersz));
}

void TForm32::ComboBox1Change()
{
    const std::string typ = Kontrolka(*this, ComboBox1)->Text();
    Kontrolka(*this, Edit2)->SetText(kontroler->WysokoscTypuOtworu(typ));
    Kontrolka(*this, Edit3)->SetText(kontroler->SzerokoscTypuOtworu(typ));
}

// The dialog closes also when the change was refused: the message has said why.
void TForm32::BitBtn1Click()
{
    kontroler->ZmienOtwor(Kontrolka(*this, ComboBox1)->Text(), Kontrolka(*this, Edit2)->Text(),
                          Kontrolka(*this, Edit3)->Text(), Kontrolka(*this, Edit1)->Text(),
                          Kontrolka(*this, CheckBox1)->Checked(), Kontrolka(*this, Edit4)->Text(),
                          Kontrolka(*this, Edit5)->Text(), Form29->WybranaSciana(), Form29->WybranyOtwor());
    Form29->PokazOtwory(Form29->WybranaSciana());
    SetModalResult(mrOk);
}

} // namespace orvik
