#include "auxiliary/okna/KERVA.h"

#include "auxiliary/okna/AdresStrony.h"
#include "auxiliary/okna/OknoInformacji.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"
#include "platform/ui/NowaKontrolka.h"

namespace orvik {

TForm34* Form34 = nullptr;

namespace {

namespace kerva {
ORVIK_KONTROLKA(Ramka, GroupBox1);
ORVIK_KONTROLKA(Przycisk, BitBtn1); // made by hand under the group, as high as the texts make it
}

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

    enum : int { gMaterialy };
    static const TabelaFormy tabela = [] {
        TabelaFormy wiersze;
        KolumnaTekstow koszty(wiersze, marginesOkna, marginesOkna, szerokosc);
        koszty.Kolumny({150, 150});
        koszty.Wiersz({"Koszt robocizny :", "25 - 35 zł/m²"});
        koszty.Wiersz({"Koszt sprzętu :", "25 - 30 zł/m²"});
        // The group's place follows from the texts' heights: set once they are built.
        wiersze.push_back({.nazwa = kerva::GroupBox1, .id = gMaterialy, .podpis = "Koszt materiałów firmy KERVA"});
        KolumnaTekstow materialy(wiersze, 10, 24, szerokosc - 20, 0, gMaterialy);
        materialy.Kolumny({370, 100});
        materialy.Wiersz({"System docieplenia", "cena [zł/m²]"}, true);
        for (const SystemDocieplenia& system : systemy) materialy.Wiersz({system.nazwa, system.cena});
        materialy.Odstep(6);
        materialy.Akapit("Podane ceny są orientacyjnymi cenami netto deklarowanymi przez producenta.");
        return wiersze;
    }();
    const KoncePotokow konce = ZbudujFormularz(*this, tabela);
    GroupBox1 = Kontrolka(*this, kerva::GroupBox1);
    GroupBox1->SetBounds(marginesOkna, konce.Dol(0) + 8, szerokosc, konce.Dol(0, gMaterialy) + 8);

    BitBtn1 = NowaKontrolka(this, kerva::BitBtn1);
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
