#include "optim/okna/CenaCieplaOptymalizacji.h"

#include "calc/NazwyOknaGlownego.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"
#include "platform/services/Services.h"

#include <cstddef>
#include <cstdint>

namespace orvik {

using namespace velu1;

float mocCieplnaBudynku = 0;

namespace {

bool Cieplownia(const TDaneObliczen& dane) { return dane.sposobOgrzewania == 0; }

// The boiler house's cost items with this "zmienna" mark, summed as a 32-bit float.
float SumaKosztow(const TDaneObliczen& dane, std::uint8_t zmienny)
{
    float suma = 0;
    for (std::size_t i = 0; i < dane.kosztKotlowni.size(); ++i)
        if (dane.kosztZmienny[i] == zmienny) suma = Single(suma + StrToFloat(dane.kosztKotlowni[i]));
    return suma;
}

} // namespace

float CzescStalaCeny(const TDaneObliczen& dane, double moc)
{
    if (Cieplownia(dane))
        return Single(StrToFloat(dane.oplataStalaZaMoc) + Divide(StrToFloat(dane.oplataAbonamentowa), 0.001 * moc) +
                      StrToFloat(dane.oplataStalaZaPrzesyl));
    // 0,012 = kW to MW, and a year's cost spread over its 12 months.
    return Single(Divide(SumaKosztow(dane, 0), 0.012 * moc));
}

double MocCieplnaDoCeny(const PolaOkna& okno)
{
    double moc = 0;
    if (TryStrToFloat(okno.tekst(Edit85), moc)) return moc;
    if (mocCieplnaBudynku != 0) return mocCieplnaBudynku;
    const std::string odpowiedz = Services::input().input("Moc cieplna", "Wprowadź moc cieplną budynku [kW]:", "");
    if (!TryStrToFloat(odpowiedz, moc)) {
        ShowMessage(" - optymalizacja", "Bez mocy cieplnej nie można przeprowadzić optymalizacji!", MsgIcon::Error);
        return 0;
    }
    // Every partition of the run prices with the same power: the one kept.
    mocCieplnaBudynku = Single(moc);
    return mocCieplnaBudynku;
}

float ObliczCzescStalaCeny(const PolaOkna& okno, const TDaneObliczen& dane)
{
    return CzescStalaCeny(dane, MocCieplnaDoCeny(okno));
}

float ObliczCzescZmiennaCeny(const TDaneObliczen& dane)
{
    if (Cieplownia(dane))
        return Single(StrToFloat(dane.oplataZmiennaZaCieplo) + StrToFloat(dane.oplataZmiennaZaPrzesyl));
    return Single(Divide(SumaKosztow(dane, 1), StrToFloat(dane.zuzycieCiepla)));
}

} // namespace orvik
