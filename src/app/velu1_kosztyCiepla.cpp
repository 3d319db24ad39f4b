// The check of the heating mode's cost data before an optimisation: every field of the chosen
// mode must hold a number, and a unit heat price outside 10 to 150 zł/GJ is pointed out.
#include "app/velu1_kosztyCiepla.h"

#include "calc/NazwyOknaGlownego.h"
#include "calc/ProdukcjaCiepla.h"
#include "platform/base/Numbers.h"
#include "platform/services/Services.h"
#include "platform/ui/Formularz.h"

#include <vector>

namespace orvik {

using namespace velu1;

namespace {

struct KosztyTrybu {
    NazwaRamki ramka;
    std::vector<NazwaEdycji> pola;  // in the order they are checked; the last is the unit price
    const char* blad;
    const char* tematCeny;
};

const KosztyTrybu& Koszty(bool cieplownia)
{
    static const KosztyTrybu cieplowni{GroupBoxC,
                                       {Edit89, Edit90, Edit91, Edit92, Edit93, Edit96},
                                       "Błąd - koszty produkcji ciepła - ciepłownia!",
                                       " - Ciepłownia!"};
    // The boiler house's unit price comes fourth, then the cost items and their sum.
    static const KosztyTrybu kotlowni{GroupBoxK,
                                      {Edit100, Edit101, Edit114, Edit111, Edit102, Edit103, Edit104,
                                       Edit105, Edit106, Edit99, Edit112, Edit113},
                                      "Błąd - koszty produkcji ciepła - lokalna kotłownia!",
                                      " - Kotłownia!"};
    return cieplownia ? cieplowni : kotlowni;
}

} // namespace

bool SprawdzKosztyCiepla(const TForm& okno)
{
    const bool cieplownia = Kontrolka(okno, RadioGroup1)->ItemIndex() == Cieplownia;
    const KosztyTrybu& koszty = Koszty(cieplownia);
    for (NazwaEdycji pole : koszty.pola) {
        double wartosc = 0;
        if (!TryStrToFloat(Kontrolka(okno, pole)->Text(), wartosc)) {
            ShowMessage(" - Błąd!", koszty.blad, MsgIcon::Error);
            Kontrolka(okno, koszty.ramka)->SetFocus();
            return false;
        }
    }
    const double cena = StrToFloat(Kontrolka(okno, cieplownia ? Edit96 : Edit111)->Text());
    // Both limits pass without a word; the warnings leave the answer as it is.
    if (cena < 10)
        ShowMessage(koszty.tematCeny, "Jednostkowa cena ciepła jest bardzo niska!", MsgIcon::Warning);
    else if (cena > 150)
        ShowMessage(koszty.tematCeny, "Jednostkowa cena ciepła jest bardzo wysoka!", MsgIcon::Warning);
    return true;
}

} // namespace orvik
