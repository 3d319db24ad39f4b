#include "auxiliary/okna/TZ.h"

#include "auxiliary/okna/AdresStrony.h"
#include "platform/ui/Formularz.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"

namespace orvik {

TForm36* Form36 = nullptr;

namespace {

namespace tz {
ORVIK_KONTROLKA(Etykieta, Label1);
ORVIK_KONTROLKA(Przycisk, BitBtn1);
} // namespace tz

const char* const adresWbudowany = "https://www.example.com/tz";
constexpr int szerokosc = 376;

// The button's place follows from the note's height: set once it is built.
const TabelaFormy tabela = {
    {.nazwa = tz::Label1,
     .podpis = "Standardowe parametry okien o współczynniku przenikania ciepła U = 1,3 W/(m²·K) przyjęto dla okien z "
               "pięciokomorowego profilu firmy TZ.",
     .obszar = {12, 12, szerokosc}, .potok = 0},
    {.nazwa = tz::BitBtn1, .podpis = "Więcej informacji na stronie internetowej",
     .podpowiedz = "Strona internetowa z parametrami produktów firmy T&Z"},
};

} // namespace

TForm36::TForm36() : TForm("Form36")
{
    SetCaption("ORVIK - rozwiązania firmy TZ");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);

    const KoncePotokow konce = ZbudujFormularz(*this, tabela);
    Label1 = Kontrolka(*this, tz::Label1);
    BitBtn1 = Kontrolka(*this, tz::BitBtn1);
    // The flow's end lies a line's gap under the note.
    BitBtn1->SetBounds(12, konce.Dol(0) - MetrykiFormularza.odstepLinii + 16, szerokosc, 33);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    SetClientSize(szerokosc + 24, BitBtn1->Top() + BitBtn1->Height() + 12);
}

std::string TForm36::WczytajAdresStrony() const
{
    return WczytajAdresZPliku(PlikProgramu("tz.dta"), adresWbudowany);
}

void TForm36::BitBtn1Click()
{
    Services::shell().openUrl(WczytajAdresStrony());
}

} // namespace orvik
