#include "auxiliary/okna/BASTERIN.h"

#include "auxiliary/okna/AdresStrony.h"
#include "platform/ui/Formularz.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"

namespace orvik {

TForm35* Form35 = nullptr;

namespace {

namespace basterin {
ORVIK_KONTROLKA(Przycisk, BitBtn1);
ORVIK_KONTROLKA(Przycisk, BitBtn2);
} // namespace basterin

const char* const adresWbudowany = "https://www.example.com/basterin";

const TabelaFormy tabela = {
    {.nazwa = basterin::BitBtn1, .podpis = "Więcej informacji na stronie internetowej", .obszar = {12, 12, 336, 33},
     .podpowiedz = "Strona internetowa z parametrami produktów firmy BASTERIN"},
    {.nazwa = basterin::BitBtn2, .podpis = "Skrót informacji technicznych", .obszar = {12, 57, 336, 33},
     .podpowiedz = "Informacje techniczne o rozwiązaniach firmy BASTERIN"},
};

} // namespace

TForm35::TForm35() : TForm("Form35")
{
    SetCaption("ORVIK - rozwiązania firmy BASTERIN");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientSize(360, 102);

    ZbudujFormularz(*this, tabela);
    BitBtn1 = Kontrolka(*this, basterin::BitBtn1);
    BitBtn2 = Kontrolka(*this, basterin::BitBtn2);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };

    BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

std::string TForm35::WczytajAdresStrony() const
{
    return WczytajAdresZPliku(PlikProgramu("bast.dta"), adresWbudowany);
}

void TForm35::BitBtn1Click()
{
    Services::shell().openUrl(WczytajAdresStrony());
}

void TForm35::BitBtn2Click()
{
    Services::shell().openLocalPage(PlikProgramu("BASTERIN.htm"));
}

} // namespace orvik
