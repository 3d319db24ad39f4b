// The main window's openers of the U-value calculator, and the window-profile vendor's page.
#include "app/PolaFormy.h"
#include "app/PolaPrzyjmujace.h"
#include "app/velu1_obliczU.h"
#include "app/velu1_pomocnicze.h"
#include "auxiliary/okna/TZ.h"
#include "auxiliary/okna/velu2.h"
#include "calc/WierszePrzegrod.h"
#include "platform/base/Numbers.h"
#include "platform/services/Services.h"
#include "platform/ui/Formularz.h"
#include "platform/ui/PokazZamiast.h"
#include "reports/okna/logo.h"
#include "reports/okna/wydrukU.h"

namespace orvik {

namespace {

struct TemperaturaZewnetrzna {
    NazwaPola pole;
    const char* komunikat;
    bool fokusPrzedKomunikatem;
};

// Roofs take the unheated attic's temperature, basement ceilings the basement's, the rest the
// outside one.
TemperaturaZewnetrzna Temperatura(RodzajPrzegrody rodzaj)
{
    if (rodzaj == RodzajPrzegrody::Dach)
        return {velu1::Edit118, "Wprowadź obliczeniową temperaturę zewnętrzną na poddaszu nieogrzewanym!", true};
    if (rodzaj == RodzajPrzegrody::StropNadPiwnica)
        return {velu1::Edit119, "Wprowadź obliczeniową temperaturę zewnętrzną dla stropu nad piwnicą!", true};
    return {velu1::ComboBox1, "Wprowadź obliczeniową temperaturę zewnętrzną!", false};
}

bool JestLiczba(const std::string& tekst)
{
    double wartosc = 0;
    return TryStrToFloat(tekst, wartosc);
}

} // namespace

OtwieranieKalkulatoraU::OtwieranieKalkulatoraU(TForm& okno) : okno_(okno) {}

void OtwieranieKalkulatoraU::PokazStroneProducenta() { Services::shell().openUrl(Form36->WczytajAdresStrony()); }

void OtwieranieKalkulatoraU::ObliczU(const WierszPrzegrody& przegroda)
{
    TEdit* wewnetrzna = Kontrolka(okno_, velu1::Edit83);
    if (!JestLiczba(wewnetrzna->Text())) {
        wewnetrzna->SetFocus();
        ShowMessage(" - Błąd", "Wprowadź obliczeniową temperaturę wewnętrzną!", MsgIcon::Error);
        return;
    }
    const TemperaturaZewnetrzna zewnetrzna = Temperatura(przegroda.rodzaj);
    TWinControl* pole = Kontrolka<TWinControl>(okno_, zewnetrzna.pole);
    const std::string tekst = PolaFormy(okno_).tekst(zewnetrzna.pole);
    if (!JestLiczba(tekst)) {
        if (zewnetrzna.fokusPrzedKomunikatem) pole->SetFocus();
        ShowMessage(" - Błąd", zewnetrzna.komunikat, MsgIcon::Error);
        if (!zewnetrzna.fokusPrzedKomunikatem) pole->SetFocus();
        return;
    }
    kodPrzegrodyU_ = KodPrzegrodyU(przegroda);
    Form2->UstawOtwarcie(TemperaturyU{wewnetrzna->Text(), tekst}, true);
    PokazKalkulatorU();
}

void OtwieranieKalkulatoraU::ObliczUBezPrzegrody()
{
    Form2->UstawOtwarcie(std::nullopt, false);
    PokazKalkulatorU();
}

void OtwieranieKalkulatoraU::PokazKalkulatorU()
{
    const std::unique_ptr<PolaOkna> pola = PolaPrzyjmujaceOknaGlownego(okno_);
    Form2->PolaczOknoGlowne({.pola = pola.get(),
                             .firma =
                                 [] {
                                     const DaneFirmy firma = Form28->Dane();
                                     return FirmaProjektanta{firma.nazwa, firma.ulica, firma.miejscowosc};
                                 },
                             .kodPrzegrodyU = [this] { return kodPrzegrodyU_; },
                             .kalkulator = [] { UruchomKalkulator(); },
                             .wydruk = [] { Form50->ShowModal(); }});
    struct Odlacz {
        ~Odlacz() { Form2->PolaczOknoGlowne({}); }
    } odlacz;
    PokazZamiast(okno_, *Form2);
}

} // namespace orvik
