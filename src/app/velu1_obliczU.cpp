// The main window's openers of the U-value calculator, and the vendor page.
#include "app/PolaFormy.h"
#include "app/velu1.h"
#include "auxiliary/okna/TZ.h"
#include "auxiliary/okna/velu2.h"
#include "calc/WierszePrzegrod.h"
#include "platform/base/Numbers.h"
#include "platform/services/Services.h"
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

void TForm1::PodlaczObliczU()
{
    // Each button names its own partition: the one pressed is known without asking the focus.
    for (const WierszPrzegrody& w : WierszePrzegrod())
        if (w.obliczU) Przycisk(*w.obliczU)->OnClick = [this, &w] { Button2Click(w); };
    // Hidden in the layout: the window-profile vendor's page is not offered on this tab.
    Przycisk(velu1::BitBtn28)->OnClick = [] { Services::shell().openUrl(Form36->WczytajAdresStrony()); };
}

void TForm1::Button2Click(const WierszPrzegrody& przegroda)
{
    TEdit* wewnetrzna = Edyta(velu1::Edit83);
    if (!JestLiczba(wewnetrzna->Text())) {
        wewnetrzna->SetFocus();
        ShowMessage(" - Błąd", "Wprowadź obliczeniową temperaturę wewnętrzną!", MsgIcon::Error);
        return;
    }
    const TemperaturaZewnetrzna zewnetrzna = Temperatura(przegroda.rodzaj);
    TWinControl* pole = Kontrolka<TWinControl>(*this, zewnetrzna.pole);
    const std::string tekst = PolaFormy(*this).tekst(zewnetrzna.pole);
    if (!JestLiczba(tekst)) {
        if (zewnetrzna.fokusPrzedKomunikatem) pole->SetFocus();
        ShowMessage(" - Błąd", zewnetrzna.komunikat, MsgIcon::Error);
        if (!zewnetrzna.fokusPrzedKomunikatem) pole->SetFocus();
        return;
    }
    kodPrzegrodyU = KodPrzegrodyU(przegroda);
    Form2->UstawOtwarcie(TemperaturyU{wewnetrzna->Text(), tekst}, true);
    PokazKalkulatorU();
}

void TForm1::PokazKalkulatorU()
{
    PolaFormy pola(*this);
    Form2->PolaczOknoGlowne({.pola = &pola,
                             .firma =
                                 [] {
                                     const DaneFirmy firma = Form28->Dane();
                                     return FirmaProjektanta{firma.nazwa, firma.ulica, firma.miejscowosc};
                                 },
                             .kodPrzegrodyU = [this] { return kodPrzegrodyU; },
                             .kalkulator = [this] { KALKULATOR1Click(); },
                             .wydruk = [] { Form50->ShowModal(); }});
    struct Odlacz {
        ~Odlacz() { Form2->PolaczOknoGlowne({}); }
    } odlacz;
    PokazZamiastOknaGlownego(*Form2);
}

} // namespace orvik
