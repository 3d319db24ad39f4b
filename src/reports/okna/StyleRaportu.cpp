// How the report's tables print: fonts, bold rows, fills, centred columns and hidden rows.
#include "reports/okna/TabeleRobocze.h"

#include "print/QmCanvas.h"
#include "reports/okna/NazwyRaportu.h"

#include <algorithm>
#include <optional>

namespace orvik {

namespace {

constexpr TQmColor ZoltyOptimum = 0x80FFFF;
constexpr TQmColor SzaraKolumna = 0xE8E8E8;

bool Zawiera(const std::vector<int>& lista, int wartosc)
{
    return std::find(lista.begin(), lista.end(), wartosc) != lista.end();
}

// A value counts as data when, without blanks around it, it is neither empty nor exactly "0"
// ("0,00" is data).
bool SaDane(const std::string& tekst)
{
    const auto poczatek = tekst.find_first_not_of(" \t");
    if (poczatek == std::string::npos) return false;
    const auto koniec = tekst.find_last_not_of(" \t");
    return tekst.substr(poczatek, koniec - poczatek + 1) != "0";
}

// Partition rows: which columns decide whether a row has data, which rows always print, and the
// height of a printed row (zero: its own).
struct WierszePrzegrod {
    int kolumnyDanych;
    std::vector<int> zawsze;
    Milimetry wysokosc;
};

} // namespace

void UstawWyglad(TQmGridPrint& drukarka, const TabelaRaportu& t, TStringGrid& siatka, const int& wierszOptimum)
{
    using namespace wydruk;
    const NazwaDrukarki nazwa = t.drukarka;
    drukarka.Font().SetName("Arial");
    drukarka.Font().SetSize(t.rozmiar);
    drukarka.FixedCellFont().SetName("Arial");
    drukarka.FixedCellFont().SetSize(t.rozmiarStalych);
    drukarka.WordWrap = t.zawijanie;
    if (nazwa == QmGridOptS) drukarka.DefaultCellAlignment = TQmAlignment::Center;
    if (nazwa == QmGrid1 || nazwa == QmGrid2 || nazwa == QmGrid3) drukarka.DefaultCellVertAlignment = qmMiddle;

    const std::vector<int> pogrubione = t.pogrubioneWiersze;
    drukarka.OnDrawCell = [&wierszOptimum, pogrubione, nazwa](TQmGridPrint& sender, int col, int row,
                                                              TQmValueRect& rect, TQmCanvas& canvas) {
        if (Zawiera(pogrubione, row)) {
            TQmFontStyles styl = canvas.Font().Style();
            styl.Bold = true;
            canvas.Font().SetStyle(styl);
        }
        if (nazwa == QmGridOptS && row == wierszOptimum) canvas.Brush().SetColor(ZoltyOptimum);
        if (nazwa == QmGridOptSp && col == 1) canvas.Brush().SetColor(SzaraKolumna);
        sender.DefaultDrawCell(rect, col, row);
    };
    const std::vector<int> srodkowe = t.srodkoweKolumny;
    if (!srodkowe.empty())
        drukarka.OnGetCellAlignment = [srodkowe](TQmAbstractGridPrint&, int col, int, TQmAlignment& alignment,
                                                 TQmVertAlignment&) {
            if (Zawiera(srodkowe, col)) alignment = TQmAlignment::Center;
        };

    // A hidden row has its cells emptied as well: the printer grows a row to its wrapped text.
    std::optional<WierszePrzegrod> przegrody;
    if (nazwa == QmGrid4) przegrody = WierszePrzegrod{3, {0, 9}, 0_mm};
    if (nazwa == QmGrid4a) przegrody = WierszePrzegrod{4, {0, 33}, 5_mm};
    if (nazwa == QmGrid4b) przegrody = WierszePrzegrod{3, {0}, 0_mm};
    if (przegrody) {
        TStringGrid* s = &siatka;
        drukarka.OnGetRowHeight = [s, p = *przegrody](TQmAbstractGridPrint&, int row, TQmValue& wysokosc) {
            if (Zawiera(p.zawsze, row)) return;
            bool dane = false;
            for (int c = 1; c < p.kolumnyDanych; ++c) dane = dane || SaDane(s->Cells(c, row));
            if (dane) {
                if (p.wysokosc > 0_mm) Ustaw(wysokosc, p.wysokosc);
                return;
            }
            for (int c = 0; c < p.kolumnyDanych; ++c) s->SetCells(c, row, "");
            Ustaw(wysokosc, 0_mm);
        };
    }
    if (nazwa == QmGridOptSp) {
        TStringGrid* s = &siatka;
        drukarka.OnGetRowHeight = [s](TQmAbstractGridPrint&, int row, TQmValue& wysokosc) {
            if (row == 5 && s->Cells(0, 5).empty()) Ustaw(wysokosc, 0_mm);
        };
    }
}

} // namespace orvik
