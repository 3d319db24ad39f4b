#include "auxiliary/TZ.h"

#include "auxiliary/AdresStrony.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"

namespace orvik {

TForm36* Form36 = nullptr;

namespace {

const char* const adresWbudowany = "https://www.example.com/tz";

} // namespace

TForm36::TForm36() : TForm("Form36")
{
    SetCaption("ORVIK - rozwiązania firmy TZ");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);

    Label1 = new TLabel(this, "Label1");
    Label1->SetBounds(12, 12, 376, 0);
    Label1->SetWordWrap(true);
    Label1->SetCaption("Standardowe parametry okien o współczynniku przenikania ciepła U = 1,3 W/(m²·K) przyjęto dla "
                       "okien z pięciokomorowego profilu firmy TZ.");

    BitBtn1 = new TBitBtn(this, "BitBtn1");
    BitBtn1->SetCaption("Więcej informacji na stronie internetowej");
    BitBtn1->SetHint("Strona internetowa z parametrami produktów firmy T&Z");
    BitBtn1->SetBounds(12, Label1->Top() + Label1->Height() + 16, 376, 33);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    SetClientSize(400, BitBtn1->Top() + BitBtn1->Height() + 12);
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
