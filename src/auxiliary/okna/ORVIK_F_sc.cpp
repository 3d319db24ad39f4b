#include "auxiliary/okna/ORVIK_F_sc.h"

#include "auxiliary/dane/ModelPowierzchni.h"
#include "auxiliary/okna/ORVIK_F.h"

namespace orvik {

TForm31* Form31 = nullptr;

using namespace orvik_f_sc;

namespace {
enum : int { gSciana };
} // namespace

const TabelaFormy& TForm31::Tabela()
{
    static const TabelaFormy tabela = {
        {.nazwa = GroupBox1, .id = gSciana, .obszar = {8, 4, 244, 130}, .kolumny = {8, 90, 220}},
        {.nazwa = ComboBox1, .rodzic = gSciana, .podpis = "Typ:", .wiersz = 0, .kolumna = 1, .maksDlugosc = 10},
        {.nazwa = Edit2, .rodzic = gSciana, .podpis = "Wysokość:", .wiersz = 1, .kolumna = 1, .jednostka = "m"},
        {.nazwa = Edit3, .rodzic = gSciana, .podpis = "Szerokość:", .wiersz = 2, .kolumna = 1, .jednostka = "m"},
        {.nazwa = ComboBox2, .rodzic = gSciana, .podpis = "Orientacja:", .wiersz = 3, .kolumna = 1,
         .elementy = {orientacje.begin(), orientacje.end()}, .cechy = ListaWyboru},
        {.nazwa = BitBtn1, .podpis = "OK", .obszar = {90, 142, 80, 28}},
    };
    return tabela;
}

TForm31::TForm31() : TForm("Form31")
{
    SetCaption("ORVIK F - edycja danych ściany");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(260, 180);
    ZbudujFormularz(*this, *this, Tabela());
    Kontrolka(*this, BitBtn1)->OnClick = [this] { BitBtn1Click(); };
    OnActivate = [this] { FormActivate(); };
}

void TForm31::FormActivate()
{
    using namespace orvik_f;
    const TStringGrid* sciany = Kontrolka(*Form29, StringGrid1);
    const int wiersz = sciany->Row();
    TComboBox* typ = Kontrolka(*this, orvik_f_sc::ComboBox1);
    const TStrings& typyScian = Kontrolka(*Form29, orvik_f::ComboBox1)->Items();
    typ->Items().Clear();
    for (int i = 0; i < typyScian.Count(); ++i) typ->Items().Add(typyScian[i]);
    typ->SetText(sciany->Cells(0, wiersz));
    Kontrolka(*this, orvik_f_sc::Edit2)->SetText(sciany->Cells(1, wiersz));
    Kontrolka(*this, orvik_f_sc::Edit3)->SetText(sciany->Cells(2, wiersz));
    Kontrolka(*this, orvik_f_sc::ComboBox2)->SetItemIndex(IndeksOrientacji(sciany->Cells(3, wiersz)));
}

// The dialog closes also when the change was refused: the message has said why.
void TForm31::BitBtn1Click()
{
    const std::string typ = Kontrolka(*this, ComboBox1)->Text();
    kontroler->ZmienSciane(typ, Kontrolka(*this, Edit2)->Text(), Kontrolka(*this, Edit3)->Text(),
                           Kontrolka(*this, ComboBox2)->Text(), Form29->WybranaSciana());
    Form29->PokazSciany();
    Form29->DodajTypSciany(typ);
    SetModalResult(mrOk);
}

} // namespace orvik
