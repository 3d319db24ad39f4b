#include "auxiliary/BASTERIN.h"

#include "auxiliary/AdresStrony.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"

namespace orvik {

TForm35* Form35 = nullptr;

namespace {

const char* const adresWbudowany = "https://www.example.com/basterin";

} // namespace

TForm35::TForm35() : TForm("Form35")
{
    SetCaption("ORVIK - rozwiązania firmy BASTERIN");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientSize(360, 102);

    BitBtn1 = new TBitBtn(this, "BitBtn1");
    BitBtn1->SetCaption("Więcej informacji na stronie internetowej");
    BitBtn1->SetHint("Strona internetowa z parametrami produktów firmy BASTERIN");
    BitBtn1->SetBounds(12, 12, 336, 33);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };

    BitBtn2 = new TBitBtn(this, "BitBtn2");
    BitBtn2->SetCaption("Skrót informacji technicznych");
    BitBtn2->SetHint("Informacje techniczne o rozwiązaniach firmy BASTERIN");
    BitBtn2->SetBounds(12, 57, 336, 33);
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
