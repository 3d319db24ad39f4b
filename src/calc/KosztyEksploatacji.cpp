#include "calc/KosztyEksploatacji.h"

#include "calc/NazwyOknaGlownego.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"

namespace orvik {

using namespace velu1;

double CenaJednostkowaCiepla(const TDaneObliczen& dane)
{
    return StrToFloat(dane.sposobOgrzewania != 0 ? dane.kosztJednostkowyKotlownia : dane.kosztJednostkowyCieplownia);
}

void ObliczKosztyEksploatacji(PolaOkna& pola, const TDaneObliczen& dane)
{
    const double cena = CenaJednostkowaCiepla(dane);
    const double qh = StrToFloat(pola.tekst(Edit116));
    pola.ustawTekst(LabelRoczneKoszty, FormatFloat("0", qh * cena));
    const double miesiecznie = Divide(Divide(qh * cena, 12), StrToFloat(dane.powierzchniaOgrzewana));
    pola.ustawTekst(LabelMiesieczneKoszty, FormatFloat("0.0", miesiecznie));
}

} // namespace orvik
