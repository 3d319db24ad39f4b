#pragma once
// Print preview of the energy-analysis report. Every showing copies the main window's texts into
// the hidden staging tables, makes available (and ticks) the sections whose results exist, and
// lays the ticked sections out as pages; the user unticks sections, moves the business card and
// prints all pages or the current one.
#include "calc/PolaOkna.h"
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "platform/ui/Formularz.h"
#include "print/QmControls.h"
#include "print/QmGridPrint.h"
#include "reports/Milimetry.h"
#include "reports/PlikiFirmy.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

class TQmPrintDevice;

namespace wydruk {
ORVIK_KONTROLKA(Panel, Panel1);
ORVIK_KONTROLKA(Panel, Panel2);
ORVIK_KONTROLKA(Strony, PageControl1);
ORVIK_KONTROLKA(Strona, TabSheet1);
ORVIK_KONTROLKA(Ramka, GroupBox1);
ORVIK_KONTROLKA(Przycisk, BitBtnP);
ORVIK_KONTROLKA(Przycisk, BitBtnM);
ORVIK_KONTROLKA(Przycisk, BitBtnL);
ORVIK_KONTROLKA(Przycisk, BitBtnR);
ORVIK_KONTROLKA(Przycisk, BitBtnU);
ORVIK_KONTROLKA(Przycisk, BitBtnD);
} // namespace wydruk

// The report's sections in the order of its list, an item's index being its section's: the
// building's pages, the optimisation pages of the 51 slots in their page order, the comparisons.
enum class Sekcja : int {
    StronaTytulowa,
    DaneOBudynku,
    Przegrody,
    StronaE,
    StronaQ,
    PierwszaOptymalizacja,
    PorownanieE = PierwszaOptymalizacja + static_cast<int>(LiczbaSlotow),
    PorownanieQ,
};
inline constexpr int LiczbaSekcji = static_cast<int>(Sekcja::PorownanieQ) + 1;

// The optimisation page of slot 1 .. 51.
constexpr Sekcja SekcjaOptymalizacji(int numerSlotu)
{
    return static_cast<Sekcja>(static_cast<int>(Sekcja::PierwszaOptymalizacja) + numerSlotu - 1);
}

// When a section of the report can be printed: always, when a result page of the main window
// shows its tab, when an optimisation result page and the optimisation tab show theirs, or when a
// comparison page and the assessment tab show theirs.
enum class Dostepnosc { Zawsze, Strona, Optymalizacja, Porownanie };

// A staging table on a page: its grid printer, its X from the report's left edge (lewaKrawedz),
// its Y and width.
struct TabelaNaStronie {
    const char* drukarka;
    Milimetry odLewejKrawedzi, y, szerokosc;
};

// A page of the building's figures: its title, centred, and its tables in print order.
struct UkladStrony {
    const char* tytul;
    int rozmiar; // points
    Milimetry y;
    std::vector<TabelaNaStronie> tabele;
};

struct SekcjaRaportu {
    const char* podpis;
    Dostepnosc kiedy;
    const char* strona; // the main window's tab page; none for Zawsze
    std::optional<UkladStrony> uklad = std::nullopt; // none for an optimisation page: its slot lays it out
};

const std::array<SekcjaRaportu, LiczbaSekcji>& SekcjeRaportu();
const SekcjaRaportu& OpisSekcji(Sekcja sekcja);

// The staging tables: their shape, where they stand and how their printer prints them.
struct TabelaRaportu {
    const char* siatka;
    const char* strona;    // the hidden page of the report window holding it
    const char* drukarka;  // its grid printer
    int kolumny, wiersze;
    int staleKolumny, staleWiersze;
    std::vector<int> szerokosci;
    int rozmiar, rozmiarStalych; // points
    bool zawijanie;
    std::vector<int> pogrubioneWiersze;
    std::vector<int> srodkoweKolumny;
};
inline constexpr int LiczbaTabel = 23;
const std::array<TabelaRaportu, LiczbaTabel>& TabeleRaportu();

// An optimisation section: what its page shows of one partition slot. Main-window controls
// unless noted.
struct SlotRaportu {
    Sekcja sekcja;
    bool okno;
    std::string tytul;       // the kind's caption; the whole title where the slot has no description
    std::optional<NazwaListy> orientacja; // a window row's orientation combo
    std::optional<NazwaEdycji> opis;      // the description edit
    NazwaSiatki siatkaWariantow;
    // U0, conductivity, tw, tz; for windows U0, a0, l0, tw, tz.
    std::vector<NazwaEtykiety> naglowek;
    NazwaListy material; // the optimisation window's material combo
    NazwaEdycji okres;   // and period edit
};
const std::array<SlotRaportu, LiczbaSlotow>& SlotyRaportu();

// Writes a staging table's row from column 0.
void WpiszWiersz(TStringGrid& siatka, int wiersz, std::initializer_list<std::string> komorki);

class TForm30 : public TForm {
public:
    // The main window's and the optimisation window's fields, read at every showing. Without a
    // device the report prints on the system's printers.
    TForm30(std::unique_ptr<PolaOkna> polaGlownegoOkna, std::unique_ptr<PolaOkna> polaOptymalizacji,
            std::unique_ptr<TQmPrintDevice> drukarka = nullptr);

    static const TabelaFormy& Tabela();

    TCheckListBox* CheckLB;
    TQmPreviewControl* QmP;
    TQmPageNavigatorControl* QmNav;
    TMainMenu* MainMenu1;
    TMenuItem* Akcja1;
    TMenuItem* Firma1;
    TMenuItem* Drukujwszystko1;
    TMenuItem* Drukujbiecstron1;
    TMenuItem* Koniec1;

    TQmPreview& Podglad() const { return QmP->Preview(); }
    TStringGrid& Siatka(const std::string& nazwa) const;
    TQmGridPrint& Drukarka(const std::string& nazwa) const;

    // The business card's place and scale, read at creation and written at the end.
    ParametryLoga wizytowka;
    // A file that could not be read stays as it is while the card is not moved.
    bool plikWizytowkiNieczytelny = false;
    // The row of the optimisation table holding the chosen variant.
    int wierszOptimum = 0;
    Milimetry srodekStrony = 105_mm;
    Milimetry lewaKrawedz = 30_mm;

    void UstawListeRozdzialow();
    void WypelnijTabeleRaportu();
    void BudujRaport();
    void RysujWizytowke();

    // The page painters, each on the current page.
    void RysujStroneTytulowa();
    void RysujDaneOBudynku();
    void RysujPrzegrody();
    void RysujStroneE();
    void RysujStroneQ();
    void RysujPorownanieE();
    void RysujPorownanieQ();
    // The variant table is a grid of the main window.
    void RysujOptymalizacjePrzegrody(const std::string& siatkaWariantow, const std::string& tytul, const std::string& u0,
                                     const std::string& lambda, const std::string& tw, const std::string& tz,
                                     const std::string& material, const std::string& okres);
    void RysujOptymalizacjeOkna(const std::string& siatkaWariantow, const std::string& tytul, const std::string& u0,
                                const std::string& a0, const std::string& l0, const std::string& tw,
                                const std::string& tz);

private:
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    void CheckLBClickCheck();
    void Firma1Click();
    void PrzesunWizytowke(int dx, int dy, double dSkala);
    bool SekcjaDostepna(const SekcjaRaportu& sekcja) const;
    void RysujSekcje(Sekcja sekcja);
    void RysujStrone(Sekcja sekcja);
    void RysujSlot(const SlotRaportu& slot);
    void RysujTytul(int rozmiar, Milimetry y, const std::string& tytul);
    void DrukujTabele(const char* drukarka, Milimetry odLewejKrawedzi, Milimetry y, Milimetry szerokosc);
    void WypelnijWarianty(const std::string& siatkaWariantow);
    // The parameter table: two rows of the page's own, the heat price, U0, tw, then the tz row.
    void WypelnijParametry(std::initializer_list<std::string> wiersz0, std::initializer_list<std::string> wiersz1,
                           const std::string& u0, const std::string& tw, std::initializer_list<std::string> wiersz5);
    std::string CenaCiepla() const;
    void UstawPodglad();
    void UtworzTabele();
    void UstawWyglad(TQmGridPrint& drukarka, const TabelaRaportu& tabela, TStringGrid& siatka);

    std::unique_ptr<PolaOkna> pola_;
    std::unique_ptr<PolaOkna> polaOptymalizacji_;
    bool listaGotowa = false;
    std::vector<std::unique_ptr<TQmStringGridModel>> modele_;
    std::vector<std::unique_ptr<TQmGridPrint>> drukarki_;
};

extern TForm30* Form30;

} // namespace orvik
