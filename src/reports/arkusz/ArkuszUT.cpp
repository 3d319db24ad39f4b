#include "reports/arkusz/ArkuszUT.h"

#include "platform/base/Numbers.h"
#include "platform/spreadsheet/SpreadsheetErrors.h"
#include "reports/arkusz/ArkuszUTBloki.h"

namespace orvik {

namespace {

// The page number the workbook's own pages end with: an empty L1 counts as 0, and a text is
// taken when it reads as a number.
double NumerStrony(Worksheet& arkusz)
{
    const CellValue l1 = arkusz.value("L1");
    double numer = 0;
    switch (l1.kind) {
    case CellValue::Kind::Empty: return 0;
    case CellValue::Kind::Number: return l1.number;
    case CellValue::Kind::Text:
        if (TryStrToFloat(l1.text, numer)) return numer;
        break;
    }
    throw ESpreadsheetError("Komórka L1 zakładki " + arkusz.name() + " nie zawiera numeru strony: \"" + l1.text + "\".");
}

// Every block starts with the sheet's heading from A1 in column F and its page number in L.
void RamkaBlokow(ZapisArkusza& zapis, const PoczatkiBlokow& p)
{
    Worksheet& arkusz = zapis.arkusz();
    zapis.wartosc('F', p[0], arkusz.value("A1"));
    zapis.wysrodkowanie('F', p[0]);
    zapis.pogrubienie('F', p[0], 'F', p[0]);
    const double strona = NumerStrony(arkusz);
    arkusz.setNumber(Komorka('L', p[0]), strona + 1);
    for (std::size_t k = 1; k < p.size(); ++k) {
        arkusz.copyCell(Komorka('F', p[0]), Komorka('F', p[k]));
        arkusz.setNumber(Komorka('L', p[k]), strona + static_cast<double>(k + 1));
    }
}

} // namespace

PoczatkiBlokow PoczatkiBlokowUT(int rodzajZakladki)
{
    if (rodzajZakladki == 1) return {52, 110, 168, 226, 284};
    return {57, 115, 173, 231, 289};
}

void DrukujArkuszUT(const PolaOkna& okno, Worksheet& arkusz, const PoczatkiBlokow& p)
{
    ZapisArkusza zapis(okno, arkusz);
    RamkaBlokow(zapis, p);
    BlokTytulowy(zapis, p[0]);
    BlokDanychBudynku(zapis, p[1]);
    BlokOkienIDrzwi(zapis, p[2]);
    BlokZapotrzebowaniaNaCieplo(zapis, p[3]);
    BlokMocyCieplnej(zapis, p[4]);
}

} // namespace orvik
