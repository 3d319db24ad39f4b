#include "auxiliary/KERVA.h"

#include "auxiliary/AdresStrony.h"
#include "auxiliary/OknoInformacji.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"

namespace orvik {

TForm34* Form34 = nullptr;

namespace {

const char* const adresWbudowany = "https://www.example.com/kerva";

struct SystemDocieplenia {
    const char* nazwa;
    const char* cena;
};

const SystemDocieplenia systemy[] = {
    {"System KERVA EPS 10 cm, tynk mineralny", "21,24"},
    {"System KERVA EPS 12 cm, tynk mineralny", "23,58"},
    {"System KERVA EPS 15 cm, tynk akrylowy", "26,12"},
    {"System KERVA EPS grafitowy 12 cm, tynk silikonowy", "29,47"},
    {"System KERVA wełna mineralna 10 cm, tynk mineralny", "31,85"},
    {"System KERVA wełna mineralna 15 cm, tynk silikatowy", "34,90"},
    {"System KERVA wełna mineralna 20 cm, tynk silikonowy", "37,36"},
};

} // namespace

TForm34::TForm34() : TForm("Form34")
{
    SetCaption("ORVIK - rozwiązania firmy KERVA");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    constexpr int szerokosc = 500;

    UkladEtykiet koszty(*this, marginesOkna, marginesOkna, szerokosc);
    koszty.Kolumny({150, 150});
    koszty.Wiersz({"Koszt robocizny :", "25 - 35 zł/m²"});
    koszty.Wiersz({"Koszt sprzętu :", "25 - 30 zł/m²"});

    GroupBox1 = new TGroupBox(this, "GroupBox1");
    GroupBox1->SetCaption("Koszt materiałów firmy KERVA");
    UkladEtykiet materialy(*GroupBox1, 10, 24, szerokosc - 20);
    materialy.Kolumny({370, 100});
    materialy.Wiersz({"System docieplenia", "cena [zł/m²]"}, true);
    for (const SystemDocieplenia& system : systemy) materialy.Wiersz({system.nazwa, system.cena});
    materialy.Odstep(6);
    materialy.Akapit("Podane ceny są orientacyjnymi cenami netto deklarowanymi przez producenta.");
    GroupBox1->SetBounds(marginesOkna, koszty.Dol() + 8, szerokosc, materialy.Dol() + 8);

    BitBtn1 = new TBitBtn(this, "BitBtn1");
    BitBtn1->SetCaption("Więcej informacji na stronie internetowej");
    BitBtn1->SetBounds(marginesOkna, GroupBox1->Top() + GroupBox1->Height() + 12, szerokosc, 30);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    SetClientSize(szerokosc + 2 * marginesOkna, BitBtn1->Top() + BitBtn1->Height() + marginesOkna);
}

std::string TForm34::WczytajAdresStrony() const
{
    return WczytajAdresZPliku(PlikProgramu("kerva.dta"), adresWbudowany);
}

void TForm34::BitBtn1Click()
{
    Services::shell().openUrl(WczytajAdresStrony());
}

} // namespace orvik
