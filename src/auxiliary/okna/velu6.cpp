#include "auxiliary/okna/velu6.h"

#include "auxiliary/okna/ObrazProgramu.h"
#include "platform/services/ProgramInfo.h"
#include "platform/ui/KlawiszeFormy.h"

namespace orvik {

TForm6* Form6 = nullptr;

using namespace velu6;

namespace {
enum : int { pPanel };
} // namespace

const TabelaFormy& TForm6::Tabela()
{
    static const TabelaFormy tabela = {
        {.nazwa = Panel1, .id = pPanel, .obszar = {8, 8, 404, 270}},
        {.nazwa = Image1, .rodzic = pPanel, .obszar = {12, 12, 86, 86}},
        {.nazwa = Label1, .rodzic = pPanel, .podpis = nazwaProgramu, .obszar = {116, 18}, .cechy = Pogrubiona | Kursywa,
         .rozmiarCzcionki = 32, .krojCzcionki = "Liberation Serif", .kolorCzcionki = clMaroon},
        {.nazwa = Label2, .rodzic = pPanel, .obszar = {118, 74, 200, 0}},
        {.nazwa = Label3, .rodzic = pPanel, .podpis = "Autorzy programu:", .obszar = {12, 114},
         .cechy = Pogrubiona},
        {.nazwa = Label4, .rodzic = pPanel,
         .podpis = "Zespół autorów programu ORVIK\n"
                   "\n"
                   "ORVIK - program do audytu energetycznego budynków",
         .obszar = {12, 136, 380, 0}, .cechy = Zawijana},
        {.nazwa = BitBtn1, .podpis = "OK", .obszar = {160, 290, 100, 30}, .wynik = mrOk},
    };
    return tabela;
}

TForm6::TForm6() : TForm("Form6")
{
    SetCaption("ORVIK - informacje o programie");
    SetBorderStyle(bsSingle);
    SetPosition(poMainFormCenter);
    SetClientSize(420, 330);
    ZbudujFormularz(*this, Tabela());
    WczytajObrazProgramu(*Kontrolka(*this, Image1), "ikonaProgramu.jpg");
    // Return and Escape close it, as they close a message box with its one OK button.
    PrzyciskDomyslny(*this, *Kontrolka(*this, BitBtn1));
    ZamykajKlawiszemEscape(*this);

    OnCreate = [this] { FormCreate(); };
}

void TForm6::FormCreate()
{
    Kontrolka(*this, Label2)->SetCaption("wersja " + wersjaProgramu);
}

} // namespace orvik
