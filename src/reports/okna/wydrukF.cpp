#include "reports/okna/wydrukF.h"

#include "auxiliary/dane/NazwyORVIK_F.h"
#include "platform/base/NazwaKontrolki.h"
#include "platform/ui/Formularz.h"
#include "print/QmCanvas.h"
#include "print/QmHeaderFooter.h"
#include "print/QmPreview.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orvik {

TForm33* Form33 = nullptr;

namespace {

using Siatka = NazwaKontrolki<KlasaKontrolki::Siatka>;
using Etykieta = NazwaKontrolki<KlasaKontrolki::Etykieta>;

// One section of the printout: the calculator's grid, its title and heading row, the total labels
// written into the "RAZEM" row, the columns centred (the others right-aligned), and the table's
// left edge and width.
struct SekcjaF {
    Siatka siatka;
    const char* tytul;
    std::vector<std::string> naglowki;
    std::vector<std::pair<int, Etykieta>> sumy;
    std::vector<int> srodkowe;
    Milimetry x, szerokosc;
};

enum : int { Sciany, Okna, Drzwi };

// A section's title on a page of its own, its table under the title, and the room between a table
// and the next section's title on one page.
constexpr Milimetry GoraTytulu = 25_mm;
constexpr Milimetry OdstepTabeli = 15_mm;
constexpr Milimetry OdstepSekcji = 15_mm;
// A table continued on the next page goes on where a section's table starts on a page of its own.
constexpr Milimetry GoraKontynuacji = GoraTytulu + OdstepTabeli;

const std::array<SekcjaF, 3>& Sekcje()
{
    using namespace orvik_f;
    static const std::array<SekcjaF, 3> sekcje = {{
        {StringGrid3,
         "Zestawienie powierzchni ścian",
         {"Lp.", "Typ", "Powierzchnia całkowita [m^2]", "Powierzchnia okien i drzwi [m^2]",
          "Powierzchnia ścian bez okien i drzwi [m^2]"},
         {{2, Label10}, {3, Label11}, {4, Label12}},
         {0, 1},
         30_mm,
         150_mm},
        {StringGrid7,
         "Zestawienie powierzchni otworów okiennych",
         {"Lp.", "Typ", "Pow. okna [m^2]", "Obw. ościeży okna [m]", "Długość parapetu okna [m]", "Ilość [szt.]",
          "Pow. okien [m^2]", "Obw. ościeży okien [m]", "Długość parapetów okien [m]"},
         {{5, Label14}, {6, Label15}, {7, Label16}, {8, Label17}},
         {0, 1, 5},
         20_mm,
         170_mm},
        {StringGrid8,
         "Zestawienie powierzchni otworów drzwiowych",
         {"Lp.", "Typ", "Pow. 1 drzwi [m^2]", "Obw. ościeży 1 drzwi [m]", "Ilość [szt.]", "Pow. drzwi [m^2]",
          "Obw. ościeży drzwi [m]"},
         {{4, Label21}, {5, Label22}, {6, Label23}},
         {0, 1, 4},
         20_mm,
         170_mm},
    }};
    return sekcje;
}

} // namespace

TForm33::TForm33(TForm& kalkulator, std::unique_ptr<PolaOkna> polaGlownegoOkna, std::unique_ptr<TQmPrintDevice> drukarka)
    : TForm("Form33"), kalkulator_(kalkulator), pola_(std::move(polaGlownegoOkna))
{
    UstawOknoWydruku(*this, "ORVIK F - podgląd wydruku");
    const PodgladWydruku podglad = UtworzPodglad(*this, *this, std::move(drukarka));
    QmP = podglad.QmP;
    QmPageNavigator1 = podglad.QmPageNavigator1;
    TQmPreview& p = Podglad();
    UstawNaglowekIStopke(p);

    for (int k = 0; k < static_cast<int>(Sekcje().size()); ++k) {
        TStringGrid& siatka = *Kontrolka(kalkulator_, Sekcje()[static_cast<std::size_t>(k)].siatka);
        tabele_.push_back({PozyczonaSiatka(siatka), UtworzDrukarke(siatka, p, 8, 8)});
        UstawDrukarke(k);
    }

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    UtworzMenuWydruki(*this, *MainMenu1, p, "Drukuj wszystko");
    auto* ustawienia = new TMenuItem(MainMenu1, wydrukF::Ustawienia1, "Ustawienia");
    Nagwek1 = new TMenuItem(ustawienia, wydrukF::Nagwek1, "Nagłówki");
    ciany1 = new TMenuItem(ustawienia, wydrukF::ciany1, "Ściany");
    Okna1 = new TMenuItem(ustawienia, wydrukF::Okna1, "Okna");
    Drzwi1 = new TMenuItem(ustawienia, wydrukF::Drzwi1, "Drzwi");
    Wydrukna1stronie1 = new TMenuItem(ustawienia, wydrukF::Wydrukna1stronie1, "Wydruk na 1 stronie");
    for (TMenuItem* pozycja : {Nagwek1, ciany1, Okna1, Drzwi1}) pozycja->SetChecked(true);
    Nagwek1->OnClick = [this] {
        Przelacz(*Nagwek1);
        UstawNaglowek();
    };
    for (TMenuItem* pozycja : {ciany1, Okna1, Drzwi1, Wydrukna1stronie1})
        pozycja->OnClick = [this, pozycja] {
            Przelacz(*pozycja);
            BudujWydruk();
        };

    // Returning from its own print jobs must not prepare the calculator's grids a second time.
    SetActivateOnReturn(false);
    PrzygotujWydruk();
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](TCloseAction&) { FormClose(); };
}

void TForm33::PrzygotujWydruk() { srodekStrony_ = SzerokoscStrony(Podglad()) / 2; }

void TForm33::UstawDrukarke(int sekcja)
{
    TQmGridPrint& drukarka = *tabele_[static_cast<std::size_t>(sekcja)].drukarka.drukarka;
    TStringGrid* siatka = &tabele_[static_cast<std::size_t>(sekcja)].siatka.Siatka();
    const std::vector<int> srodkowe = Sekcje()[static_cast<std::size_t>(sekcja)].srodkowe;
    drukarka.OnGetCellAlignment = [srodkowe](TQmAbstractGridPrint&, int col, int row, TQmAlignment& alignment,
                                             TQmVertAlignment&) {
        const bool srodek = row == 0 || std::find(srodkowe.begin(), srodkowe.end(), col) != srodkowe.end();
        alignment = srodek ? TQmAlignment::Center : TQmAlignment::RightJustify;
    };
    // Only rows without any text are left out: a type without a name still counts in the totals.
    drukarka.OnGetRowHeight = [siatka](TQmAbstractGridPrint&, int row, TQmValue& wysokosc) {
        if (row != 0 && WierszPusty(*siatka, row)) Ustaw(wysokosc, 0_mm);
    };
    drukarka.OnGridNewPage = [](TQmAbstractGridPrint&, TQmValue& gora, TQmValue&) {
        Ustaw(gora, GoraKontynuacji);
    };
    drukarka.OnFinishGrid = [this](TQmAbstractGridPrint&, TQmValue& y) { koniecTabeli_ = WMilimetrach(y); };
    drukarka.OnDrawCell = [this, sekcja](TQmGridPrint& sender, int col, int row, TQmValueRect& rect, TQmCanvas& canvas) {
        if (row == 0 || row == tabele_[static_cast<std::size_t>(sekcja)].razem) {
            TQmFontStyles styl = canvas.Font().Style();
            styl.Bold = true;
            canvas.Font().SetStyle(styl);
        }
        sender.DefaultDrawCell(rect, col, row);
    };
}

void TForm33::Przelacz(TMenuItem& pozycja) { pozycja.SetChecked(!pozycja.Checked()); }

void TForm33::FormActivate()
{
    pierwszaSekcja_ = true;
    UstawNaglowek();
    AktywujWydruk(
        *this,
        [this] {
            PrzygotujTabele();
            BudujWydruk();
        },
        [this] { PrzywrocTabele(); });
}

void TForm33::FormClose() { PrzywrocTabele(); }

void TForm33::PrzygotujTabele()
{
    for (std::size_t k = 0; k < tabele_.size(); ++k) {
        const SekcjaF& sekcja = Sekcje()[k];
        PozyczonaSiatka& siatka = tabele_[k].siatka;
        const int razem = siatka.Przygotuj(sekcja.naglowki, 1) + 1;
        tabele_[k].razem = razem;
        siatka.Siatka().SetCells(1, razem, "RAZEM");
        for (const auto& [kolumna, etykieta] : sekcja.sumy)
            siatka.Siatka().SetCells(kolumna, razem, Kontrolka(kalkulator_, etykieta)->Caption());
    }
}

void TForm33::PrzywrocTabele()
{
    for (Tabela& t : tabele_) t.siatka.Oddaj();
}

void TForm33::UstawNaglowek()
{
    std::string naglowek;
    if (Nagwek1->Checked())
        naglowek = "Bilans powierzchni ścian, okien i drzwi budynku: " + AdresBudynku(*pola_);
    Podglad().Header().CaptionCenter().SetCaption(naglowek);
}

void TForm33::BudujWydruk()
{
    pierwszaSekcja_ = true;
    koniecTabeli_ = 0_mm;
    ZbudujDokument(Podglad(), [this] {
        const bool jednaStrona = Wydrukna1stronie1->Checked();
        const bool sciany = ciany1->Checked();
        const bool okna = Okna1->Checked();
        if (sciany) DrukujSekcje(Sciany, 0_mm);
        // On one page the sections stand at fixed offsets, as if those before them were there.
        if (okna) DrukujSekcje(Okna, jednaStrona && sciany ? 80_mm : 0_mm);
        if (Drzwi1->Checked()) DrukujSekcje(Drzwi, jednaStrona ? (int(sciany) + int(okna)) * 85_mm : 0_mm);
    });
}

void TForm33::DrukujSekcje(int sekcja, Milimetry przesuniecie)
{
    const SekcjaF& s = Sekcje()[static_cast<std::size_t>(sekcja)];
    TQmPreview& p = Podglad();
    TQmGridPrint& drukarka = *tabele_[static_cast<std::size_t>(sekcja)].drukarka.drukarka;
    Milimetry tytul = przesuniecie + GoraTytulu;
    if (Wydrukna1stronie1->Checked()) {
        // On one page a section stands under the table before it, which may have run longer than
        // its room or onto further pages; one whose title and heading row do not fit above the
        // footer starts a new page.
        if (!pierwszaSekcja_) tytul = std::max(tytul, koniecTabeli_ + OdstepSekcji);
        tytul = MiejsceSekcji(p, drukarka, tytul, OdstepTabeli + WysokoscWiersza(drukarka, 0, s.szerokosc), GoraTytulu);
    } else if (!pierwszaSekcja_) {
        p.NewPage();
    }
    TQmCanvas& c = p.Canvas();
    c.SetFont("Times New Roman", 18, 0, TQmFontStyles{.Bold = true});
    NapiszNaSrodku(c, srodekStrony_, tytul, s.tytul);
    Drukuj(drukarka, s.x, tytul + OdstepTabeli, s.szerokosc);
    pierwszaSekcja_ = false;
}

} // namespace orvik
