#include "calc/KosztyEksploatacji.h"

#include "calc/NazwyOknaGlownego.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"
#include "platform/base/Zakresy.h"

namespace orvik {

using namespace velu1;

double CenaJednostkowaCiepla(const TDaneObliczen& dane)
{
    // The snapshot's texts come from these fields: a text that is no price is the field's fault.
    const bool kotlownia = dane.sposobOgrzewania != 0;
    return PoleWZakresie(kotlownia ? dane.kosztJednostkowyKotlownia : dane.kosztJednostkowyCieplownia, ZakresCeny,
                         kotlownia ? Edit111 : Edit96);
}

void ObliczKosztyEksploatacji(PolaOkna& pola, const TDaneObliczen& dane)
{
    const double cena = CenaJednostkowaCiepla(dane);
    const double qh = FieldToFloat(pola.tekst(Edit116), Edit116);
    pola.ustawTekst(LabelRoczneKoszty, FormatFloat("0", qh * cena));
    const double miesiecznie = Divide(Divide(qh * cena, 12), FieldToFloat(dane.powierzchniaOgrzewana, Edit15));
    pola.ustawTekst(LabelMiesieczneKoszty, FormatFloat("0.0", miesiecznie));
}

} // namespace orvik
