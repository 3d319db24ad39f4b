#pragma once
// The check of the main window's "Dane do obliczeń" before OBLICZ computes: four field validators
// and the two sequences that run them over the tab in screen order, stopping at the first bad
// field.
#include "app/SprawdzaneDane.h"

#include <map>
#include <string>
#include <vector>

namespace orvik {

class StacjeMeteorologiczne;
class TComboBox;
class TEdit;
class TForm;
class TMenuItem;
class TPageControl;
class TWinControl;

class WalidacjaDanych {
public:
    // `strony`: the window's page control, brought to a failing field's page; `uproszczona`: the
    // menu item of the simplified method, whose check mark chooses the sequence.
    WalidacjaDanych(TForm& okno, TPageControl& strony, const TMenuItem& uproszczona, StacjeMeteorologiczne& stacje);

    // Field validators, true when the field passes. A failing one brings page `strona` to the
    // front, names the field (`nazwa`, quotation marks included) in a message and puts the focus
    // on it; a disabled field becomes the window's active control instead.
    bool SprawdzPoleLubZero(TEdit& pole, const std::string& nazwa, RodzajLiczby rodzaj, int strona);
    bool SprawdzPoleLubJeden(TEdit& pole, const std::string& nazwa, RodzajLiczby rodzaj, int strona);
    bool SprawdzPoleWymagane(TEdit& pole, const std::string& nazwa, RodzajLiczby rodzaj, int strona);
    bool SprawdzListeWymagana(TComboBox& lista, const std::string& nazwa, RodzajLiczby rodzaj, int strona);
    // The whole of "Dane do obliczeń" before E and Q; only the partitions before an
    // optimisation-only run.
    bool SprawdzDaneObliczen();
    bool SprawdzDanePrzegrod();
    // A local boiler house's cost items: one that takes their sum beyond any number the annual
    // costs can show is refused by its name, as a field of the sequences is.
    bool SprawdzKosztyKotlowni();
    // A step's field as its messages name it: from the short name or orientation shown now.
    std::string NazwaPolaKroku(const KrokSprawdzania& krok);
    // The missing-value message for an empty text, the conversion message for any other.
    bool OdrzucTekstPola(TWinControl& kontrolka, const std::string& tekst, const std::string& nazwa, int strona);

private:
    bool SprawdzKroki(const std::vector<KrokSprawdzania>& kroki);
    bool SprawdzTekstPola(TWinControl& kontrolka, const std::string& tekst, const std::string& nazwa,
                          RodzajLiczby rodzaj, int strona);
    bool OdrzucPole(TWinControl& kontrolka, const std::string& komunikat, int strona);
    // What conversion alone does not catch: an over-long text, a value outside its quantity's range,
    // a running total beyond any float.
    bool SprawdzWartoscPola(const KrokSprawdzania& krok, TWinControl& kontrolka, const std::string& nazwa,
                            std::map<NazwaPola, float, PorzadekNazw>& sumy, int strona);
    void PrzytnijTekst(NazwaPola pole);

    TForm& okno_;
    TPageControl& strony_;
    const TMenuItem& uproszczona_;
    StacjeMeteorologiczne& stacje_;
};

} // namespace orvik
