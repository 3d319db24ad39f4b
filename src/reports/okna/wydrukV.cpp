#include "reports/okna/wydrukV.h"

#include "auxiliary/dane/NazwyVelu10.h"
#include "platform/ui/Formularz.h"
#include "print/QmCanvas.h"
#include "print/QmHeaderFooter.h"
#include "print/QmPreview.h"
#include "reports/okna/SiatkaWydruku.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace orvik {

TWydrukV* WydrukV = nullptr;

namespace {

// One table of the printout: its title and the columns printed centred; the room's name stands at
// the left and the values at the right. Its totals rows ("RAZEM", "ŁĄCZNIE") have no number in
// column 0 but text in `kolumnaSumy` (-1: the table has none).
struct SekcjaV {
    const char* tytul;
    std::vector<int> srodkowe;
    int kolumnaSumy;
};

// In the order of the analysis's tables.
const std::array<SekcjaV, 4>& Sekcje()
{
    static const std::array<SekcjaV, 4> sekcje = {{
        {"Tabela pomieszczeń", {0}, -1},
        {"Tabela danych", {0, 2}, -1},
        // The window rows of a room hold no A/F, its "RAZEM" row does.
        {"Wyniki obliczeń", {0, 4}, 9},
        {"Podsumowanie wyników", {0}, 1},
    }};
    return sekcje;
}

// Every page's first line under the header, where the document's title stands and where a table
// that runs on goes on.
constexpr Milimetry GoraStrony = 25_mm;
constexpr Milimetry PierwszaSekcja = GoraStrony + 15_mm;
// A section's table under its title, and the room between a table and what follows it.
constexpr Milimetry OdstepTabeli = 8_mm;
constexpr Milimetry OdstepSekcji = 10_mm;
// Every table spans the page between the same edges, its columns in the window's proportions.
constexpr Milimetry LewaKrawedz = 20_mm;
constexpr Milimetry Szerokosc = 170_mm;

// A heading's lines as the window breaks them: a printed cell breaks its lines at CR LF, not at a
// bare LF, and would be measured a line short of what it draws.
std::string NaglowekDoDruku(const std::string& naglowek)
{
    std::string tekst;
    for (char znak : naglowek) {
        if (znak == '\n') tekst += '\r';
        tekst += znak;
    }
    return tekst;
}

void UstawCzcionkeTytulu(TQmCanvas& c, int rozmiar) { c.SetFont("Times New Roman", rozmiar, 0, TQmFontStyles{.Bold = true}); }

} // namespace

TWydrukV::TWydrukV(TForm& analiza, std::unique_ptr<PolaOkna> polaGlownegoOkna, std::unique_ptr<TQmPrintDevice> drukarka)
    : TForm("WydrukV"), analiza_(analiza), pola_(std::move(polaGlownegoOkna))
{
    UstawOknoWydruku(*this, "ORVIK V - podgląd wydruku");
    const PodgladWydruku podglad = UtworzPodglad(*this, *this, std::move(drukarka));
    QmP = podglad.QmP;
    QmPageNavigator1 = podglad.QmPageNavigator1;
    UstawNaglowekIStopke(Podglad());
    srodekStrony_ = SzerokoscStrony(Podglad()) / 2;
    tabele_.resize(Sekcje().size());

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    UtworzMenuWydruki(*this, *MainMenu1, Podglad(), "Drukuj wszystko");

    // Returning from its own print jobs must not build the document again.
    SetActivateOnReturn(false);
    OnActivate = [this] { FormActivate(); };
}

void TWydrukV::FormActivate()
{
    Podglad().Header().CaptionCenter().SetCaption("Analiza wymiany powietrza w budynku: " + AdresBudynku(*pola_));
    AktywujWydruk(
        *this,
        [this] {
            PrzepiszTabele();
            BudujWydruk();
        },
        [] {});
}

// Each table as the window shows it, under a heading row of its column headings, down to its last
// row that holds any text.
void TWydrukV::PrzepiszTabele()
{
    for (std::size_t k = 0; k < tabele_.size(); ++k) {
        const TabelaAnalizy& opis = TabeleAnalizy()[k];
        const SekcjaV& sekcja = Sekcje()[k];
        const TStringGrid& zrodlo = *Kontrolka(analiza_, opis.siatka);
        int wiersze = zrodlo.RowCount();
        while (wiersze > 0 && WierszPusty(zrodlo, wiersze - 1)) --wiersze;
        const int kolumny = static_cast<int>(opis.kolumny.size());

        Tabela& t = tabele_[k];
        t.siatka = std::make_unique<TQmPlainGrid>(kolumny, wiersze + 1);
        t.siatka->SetFixed(0, 1);
        t.siatka->SetRowHeight(0, zrodlo.DefaultRowHeight());
        for (int c = 0; c < kolumny; ++c) {
            t.siatka->SetColWidth(c, zrodlo.ColWidths(c));
            t.siatka->SetCell(c, 0, NaglowekDoDruku(opis.kolumny[static_cast<std::size_t>(c)].naglowek));
        }
        t.pogrubione.assign(static_cast<std::size_t>(wiersze) + 1, false);
        t.pogrubione[0] = true;
        for (int r = 0; r < wiersze; ++r) {
            t.siatka->SetRowHeight(r + 1, zrodlo.RowHeights(r));
            for (int c = 0; c < kolumny; ++c) t.siatka->SetCell(c, r + 1, zrodlo.Cells(c, r));
            if (sekcja.kolumnaSumy >= 0 && zrodlo.Cells(0, r).empty() && !zrodlo.Cells(sekcja.kolumnaSumy, r).empty())
                t.pogrubione[static_cast<std::size_t>(r) + 1] = true;
        }

        t.drukarka = UtworzDrukarke(*t.siatka, Podglad(), 8, 8);
        const std::vector<int>& srodkowe = sekcja.srodkowe;
        t.drukarka->OnGetCellAlignment = [&srodkowe](TQmAbstractGridPrint&, int col, int row, TQmAlignment& alignment,
                                                     TQmVertAlignment&) {
            if (row == 0 || std::find(srodkowe.begin(), srodkowe.end(), col) != srodkowe.end())
                alignment = TQmAlignment::Center;
            else alignment = col == 1 ? TQmAlignment::LeftJustify : TQmAlignment::RightJustify;
        };
        t.drukarka->OnGridNewPage = [](TQmAbstractGridPrint&, TQmValue& gora, TQmValue&) { Ustaw(gora, GoraStrony); };
        t.drukarka->OnFinishGrid = [this](TQmAbstractGridPrint&, TQmValue& y) { y_ = WMilimetrach(y); };
        const std::vector<bool>* pogrubione = &t.pogrubione;
        t.drukarka->OnDrawCell = [pogrubione](TQmGridPrint& sender, int col, int row, TQmValueRect& rect, TQmCanvas& canvas) {
            if ((*pogrubione)[static_cast<std::size_t>(row)]) {
                TQmFontStyles styl = canvas.Font().Style();
                styl.Bold = true;
                canvas.Font().SetStyle(styl);
            }
            sender.DefaultDrawCell(rect, col, row);
        };
    }
}

void TWydrukV::BudujWydruk()
{
    ZbudujDokument(Podglad(), [this] {
        TQmCanvas& c = Podglad().Canvas();
        UstawCzcionkeTytulu(c, 14);
        NapiszNaSrodku(c, srodekStrony_, GoraStrony, analiza_.Caption());
        y_ = PierwszaSekcja;
        for (std::size_t k = 0; k < tabele_.size(); ++k) DrukujTabele(k);
        DrukujZdanie();
    });
}

// The title stays on the page of the table's heading and first row.
void TWydrukV::DrukujTabele(std::size_t k)
{
    TQmGridPrint& drukarka = *tabele_[k].drukarka;
    Milimetry poczatek = OdstepTabeli + WysokoscWiersza(drukarka, 0, Szerokosc);
    if (tabele_[k].siatka->RowCount() > 1) poczatek += WysokoscWiersza(drukarka, 1, Szerokosc);
    const Milimetry tytul = MiejsceSekcji(Podglad(), drukarka, y_, poczatek, GoraStrony);
    TQmCanvas& c = Podglad().Canvas();
    UstawCzcionkeTytulu(c, 12);
    NapiszNaSrodku(c, srodekStrony_, tytul, Sekcje()[k].tytul);
    Drukuj(drukarka, LewaKrawedz, tytul + OdstepTabeli, Szerokosc);
    y_ += OdstepSekcji;
}

// The building's total under the summary, wrapped within the tables' width.
void TWydrukV::DrukujZdanie()
{
    const std::string zdanie = Kontrolka(analiza_, velu10::Label51)->Caption();
    if (zdanie.empty()) return;
    TQmCanvas& c = Podglad().Canvas();
    UstawCzcionkeTytulu(c, 12);
    const Milimetry y =
        MiejsceSekcji(Podglad(), *tabele_.back().drukarka, y_, WysokoscAkapitu(c, zdanie, Szerokosc), GoraStrony);
    Akapit(c, LewaKrawedz, y, Szerokosc, zdanie);
}

} // namespace orvik
