// The check of "Dane do obliczeń" before OBLICZ computes: four field validators and the two
// sequences that run them over the tab in screen order, stopping at the first bad field.
#include "app/NazwyPol.h"
#include "app/PolaFormy.h"
#include "app/SprawdzaneDane.h"
#include "app/velu1_stacje.h"
#include "app/velu1_walidacja.h"
#include "calc/KosztyKotlowni.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/ProdukcjaCiepla.h"
#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "platform/services/Services.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Formularz.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace orvik {

namespace {

const std::string TematBledu = " - Błędne dane";

bool Konwertuje(const std::string& tekst, RodzajLiczby rodzaj)
{
    if (rodzaj == RodzajLiczby::Calkowita) {
        std::int32_t liczba = 0;
        return TryStrToInt(tekst, liczba);
    }
    double liczba = 0;
    return TryStrToFloat(tekst, liczba);
}

std::string KomunikatBlednejWartosci(const std::string& nazwa) { return "Wartość podana w polu " + nazwa + " jest błędna."; }

bool Odstep(char c) { return c == ' ' || c == '\t'; }

} // namespace

WalidacjaDanych::WalidacjaDanych(TForm& okno, TPageControl& strony, const TMenuItem& uproszczona,
                                 StacjeMeteorologiczne& stacje)
    : okno_(okno), strony_(strony), uproszczona_(uproszczona), stacje_(stacje)
{
}

void WalidacjaDanych::PrzytnijTekst(NazwaPola pole)
{
    // Blanks around a number would reach the snapshot and take places of its digits there. A text
    // of blanks only stays: it is not empty, and fails as such.
    PolaFormy pola(okno_);
    const std::string tekst = pola.tekst(pole);
    const auto poczatek = std::find_if_not(tekst.begin(), tekst.end(), Odstep);
    const auto koniec = std::find_if_not(tekst.rbegin(), tekst.rend(), Odstep).base();
    if (poczatek < koniec && (poczatek != tekst.begin() || koniec != tekst.end()))
        pola.ustawTekst(pole, std::string(poczatek, koniec));
}

bool WalidacjaDanych::OdrzucPole(TWinControl& kontrolka, const std::string& komunikat, int strona)
{
    strony_.SetActivePageIndex(strona);
    ShowMessage(TematBledu, komunikat, MsgIcon::Warning);
    // The totals are disabled: they cannot take the focus, but the window still points at them.
    if (kontrolka.Enabled())
        kontrolka.SetFocus();
    else
        okno_.SetActiveControl(&kontrolka);
    return false;
}

std::string WalidacjaDanych::NazwaPolaKroku(const KrokSprawdzania& krok)
{
    return NazwaWKomunikacie(krok.nazwa, krok.zrodloNazwy ? PolaFormy(okno_).tekst(*krok.zrodloNazwy) : "");
}

bool WalidacjaDanych::OdrzucTekstPola(TWinControl& kontrolka, const std::string& tekst, const std::string& nazwa, int strona)
{
    if (tekst.empty()) return OdrzucPole(kontrolka, "Proszę wypełnij pole " + nazwa + ".", strona);
    return OdrzucPole(kontrolka, KomunikatBlednejWartosci(nazwa), strona);
}

bool WalidacjaDanych::SprawdzTekstPola(TWinControl& kontrolka, const std::string& tekst, const std::string& nazwa,
                              RodzajLiczby rodzaj, int strona)
{
    return (!tekst.empty() && Konwertuje(tekst, rodzaj)) || OdrzucTekstPola(kontrolka, tekst, nazwa, strona);
}

bool WalidacjaDanych::SprawdzWartoscPola(const KrokSprawdzania& krok, TWinControl& kontrolka, const std::string& nazwa,
                                std::map<NazwaPola, float, PorzadekNazw>& sumy, int strona)
{
    const std::string tekst = PolaFormy(okno_).tekst(*krok.pole);
    double wartosc = 0;
    // The text has converted already; as a real it is the same number.
    TryStrToFloat(tekst, wartosc);
    bool dobra = Utf8Length(tekst) <= NajdluzszyTekstLiczby && krok.zakres.obejmuje(wartosc);
    if (dobra && krok.suma) {
        // Summed as the running total sums it.
        float& suma = sumy[*krok.suma];
        suma = Single(suma + wartosc);
        dobra = std::isfinite(suma);
    }
    return dobra || OdrzucPole(kontrolka, KomunikatBlednejWartosci(nazwa), strona);
}

bool WalidacjaDanych::SprawdzPoleLubZero(TEdit& pole, const std::string& nazwa, RodzajLiczby rodzaj, int strona)
{
    // An ordinary write: the field's change handler keeps its running total current.
    if (pole.Text().empty()) pole.SetText("0");
    return SprawdzTekstPola(pole, pole.Text(), nazwa, rodzaj, strona);
}

bool WalidacjaDanych::SprawdzPoleLubJeden(TEdit& pole, const std::string& nazwa, RodzajLiczby rodzaj, int strona)
{
    if (pole.Text().empty()) pole.SetText("1");
    return SprawdzTekstPola(pole, pole.Text(), nazwa, rodzaj, strona);
}

bool WalidacjaDanych::SprawdzPoleWymagane(TEdit& pole, const std::string& nazwa, RodzajLiczby rodzaj, int strona)
{
    return SprawdzTekstPola(pole, pole.Text(), nazwa, rodzaj, strona);
}

bool WalidacjaDanych::SprawdzListeWymagana(TComboBox& lista, const std::string& nazwa, RodzajLiczby rodzaj, int strona)
{
    return SprawdzTekstPola(lista, lista.Text(), nazwa, rodzaj, strona);
}

bool WalidacjaDanych::SprawdzKroki(const std::vector<KrokSprawdzania>& kroki)
{
    constexpr int strona = 1; // every field checked is on "Dane do obliczeń"
    std::map<NazwaPola, float, PorzadekNazw> sumy;
    for (const KrokSprawdzania& k : kroki) {
        if (k.sprawdzenie == Sprawdzenie::DaneStacji) {
            if (!stacje_.SprawdzDaneStacji()) return false;
            continue;
        }
        // The name is formed when the field is reached, from the short name or orientation shown then.
        const std::string nazwa = NazwaPolaKroku(k);
        const NazwaPola pole = *k.pole;
        PrzytnijTekst(pole);
        bool dobre = true;
        switch (k.sprawdzenie) {
        case Sprawdzenie::LubZero: dobre = SprawdzPoleLubZero(*Kontrolka<TEdit>(okno_, pole), nazwa, k.liczba, strona); break;
        case Sprawdzenie::LubJeden: dobre = SprawdzPoleLubJeden(*Kontrolka<TEdit>(okno_, pole), nazwa, k.liczba, strona); break;
        case Sprawdzenie::Wymagane: dobre = SprawdzPoleWymagane(*Kontrolka<TEdit>(okno_, pole), nazwa, k.liczba, strona); break;
        case Sprawdzenie::ListaWymagana: dobre = SprawdzListeWymagana(*Kontrolka<TComboBox>(okno_, pole), nazwa, k.liczba, strona); break;
        case Sprawdzenie::DaneStacji: break;
        }
        if (!dobre) return false;
        if (!SprawdzWartoscPola(k, *Kontrolka<TWinControl>(okno_, pole), nazwa, sumy, strona)) return false;
    }
    return true;
}

bool WalidacjaDanych::SprawdzDaneObliczen() { return SprawdzKroki(KrokiSprawdzaniaObliczen(uproszczona_.Checked())); }

bool WalidacjaDanych::SprawdzDanePrzegrod() { return SprawdzKroki(KrokiSprawdzaniaPrzegrod()); }

bool WalidacjaDanych::SprawdzKosztyKotlowni()
{
    // District heating reads none of them.
    if (Kontrolka(okno_, velu1::RadioGroup1)->ItemIndex() == Cieplownia) return true;
    const std::optional<NazwaEdycji> pozycja = PozycjaPrzepelniajacaKoszty(PolaFormy(okno_));
    if (!pozycja) return true;
    const MiejscePola miejsce = MiejscePolaWejsciowego(*pozycja);
    return OdrzucPole(*Kontrolka(okno_, *pozycja), KomunikatBlednejWartosci('"' + miejsce.nazwa + '"'), miejsce.strona);
}

} // namespace orvik
