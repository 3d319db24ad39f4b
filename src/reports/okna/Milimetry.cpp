#include "reports/okna/Milimetry.h"

#include "print/QmCanvas.h"
#include "print/QmFuncs.h"
#include "print/QmGridPrint.h"
#include "print/QmPreview.h"

namespace orvik {

Milimetry SzerokoscStrony(TQmPreview& podglad) { return Milimetry(podglad.PageWidth(qmMillimeters)); }
Milimetry WysokoscStrony(TQmPreview& podglad) { return Milimetry(podglad.PageHeight(qmMillimeters)); }

Milimetry WysokoscCzcionki(const TQmDrawFont& czcionka)
{
    return Milimetry(ConvertValue(FontHeightInches(czcionka), qmInches, qmMillimeters));
}

Milimetry WMilimetrach(const TQmValue& wartosc) { return Milimetry(wartosc.GetValue(qmMillimeters)); }
void Ustaw(TQmValue& wartosc, Milimetry dlugosc) { wartosc.SetAsMillimeters(dlugosc.mm()); }

void Napisz(TQmCanvas& plotno, Milimetry x, Milimetry y, const std::string& tekst)
{
    plotno.TextOut(x.mm(), y.mm(), tekst, qmMillimeters);
}

void NapiszNaSrodku(TQmCanvas& plotno, Milimetry x, Milimetry y, const std::string& tekst)
{
    plotno.TextOutCenter(x.mm(), y.mm(), tekst, qmMillimeters);
}

namespace {
// The paragraph's text stands this far inside its box, as the canvas measures it.
constexpr long double OdstepAkapitu = 1; // mm
} // namespace

void Akapit(TQmCanvas& plotno, Milimetry x, Milimetry y, Milimetry szerokosc, const std::string& tekst)
{
    plotno.Pen().SetStyle(TQmPenStyle::Clear);
    plotno.Brush().SetStyle(TQmBrushStyle::Clear);
    plotno.WordWrap = true;
    plotno.TextBox(x.mm(), y.mm(), (x + szerokosc).mm(), 0, tekst, TQmAlignment::LeftJustify, OdstepAkapitu, qmTop,
                   qmMillimeters);
}

Milimetry WysokoscAkapitu(TQmCanvas& plotno, const std::string& tekst, Milimetry szerokosc)
{
    return Milimetry(plotno.TextBoxHeight(tekst, szerokosc.mm(), qmMillimeters));
}

void Linia(TQmCanvas& plotno, Milimetry x1, Milimetry y1, Milimetry x2, Milimetry y2)
{
    plotno.Line(x1.mm(), y1.mm(), x2.mm(), y2.mm(), qmMillimeters);
}

void Prostokat(TQmCanvas& plotno, Milimetry x1, Milimetry y1, Milimetry x2, Milimetry y2)
{
    plotno.Rectangle(x1.mm(), y1.mm(), x2.mm(), y2.mm(), qmMillimeters);
}

void Rozciagnij(TQmCanvas& plotno, Milimetry x1, Milimetry y1, Milimetry x2, Milimetry y2, const TQmGraphic& obraz)
{
    plotno.StretchDraw(x1.mm(), y1.mm(), x2.mm(), y2.mm(), obraz, qmMillimeters);
}

void Drukuj(TQmAbstractGridPrint& drukarka, Milimetry x, Milimetry y, Milimetry szerokosc)
{
    drukarka.Print(qmMillimeters, x.mm(), y.mm(), szerokosc.mm());
}

Milimetry WysokoscWiersza(TQmAbstractGridPrint& drukarka, int wiersz, Milimetry szerokosc)
{
    return Milimetry(drukarka.RowHeight(wiersz, qmMillimeters, szerokosc.mm()));
}

Milimetry DolnaGranica(const TQmAbstractGridPrint& drukarka) { return Milimetry(drukarka.BottomLimit(qmMillimeters)); }

} // namespace orvik
