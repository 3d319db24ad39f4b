#pragma once
// The form kit: a window's controls as one table, laid out by one builder.
//
// 1. Name the controls code reaches, once, in a header (platform/base/NazwaKontrolki.h):
//        ORVIK_KONTROLKA(Ramka, GroupBox1);
//        ORVIK_KONTROLKA(Edycja, Edit1);
// 2. Describe the window in a table, containers before what they hold. A container's `id` (a
//    number of the window's own enum) is what the rows inside it give as `rodzic`:
//        enum : int { gDane };
//        const TabelaFormy tabela = {
//            {.nazwa = GroupBox1, .id = gDane, .podpis = "Dane", .obszar = {8, 8, 300, 80},
//             .kolumny = {8, 120}},
//            {.nazwa = Edit1, .rodzic = gDane, .podpis = "Nazwa:", .wiersz = 0, .kolumna = 1},
//            {.nazwa = {KlasaKontrolki::Etykieta}, .rodzic = gDane, .podpis = "m²", .wiersz = 1},
//        };
//    A control stands in one of four places (labels for captions and units only in a grid):
//      - a cell of its container's grid: `wiersz` (>= 0), `kolumna`, `rozpietosc` columns of the
//        container's `kolumny` (left edges), or `szerokosc` pixels; rows are `wysokoscWiersza`
//        apart under the container's caption. For an edit or a list `podpis` is the label in the
//        column before it, and `jednostka` a label right after it.
//      - its container's stack (`stos` >= 0, the stack's column): a group under the groups before
//        it, as high as its rows; in a group, the stack begins under the group's own rows.
//      - `obszar`: left, top, width and height in its container (a width or height of 0 leaves a
//        label its own size; a splitter takes only the width and stands aligned left, after the
//        controls aligned before it).
//      - a label in its container's flow (`potok` >= 0, the flow's number): wrapped to
//        `obszar.szerokosc` at `obszar.lewa`, as high as its text, `obszar.gora` pixels under the
//        flow's last line; `obok` keeps it on the line of the row before it (a table's next cell).
//        A flow begins under the flows before it in its container, or beside them at the
//        container's top when its first row is `obok`.
//    Rows with no `rodzic` stand on the form, or on the container handed to the builder as the
//    root; other containers the window made itself (tab sheets) are handed over with their ids.
//    The Tab key goes through the form, the containers handed over and the table's containers in
//    table order and, in each, row by row from left
//    to right (controls placed by `obszar` first, in table order).
// 3. Build it in the constructor:      ZbudujFormularz(*this, tabela);
//    and reach a control:              Kontrolka(*this, Edit1)->SetText("...");
// SprawdzFormularz tells which names of a table do not resolve to a control of their class; the
// start-up test runs it on every table of every window.
#include "platform/base/NazwaKontrolki.h"
#include "platform/ui/StosGrup.h"
#include "platform/ui/Ui.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvik {

// The sizes every window's grid of fields shares; a window with denser rows changes a copy.
struct Metryki {
    int goraGrupy = 20;        // room for a group's caption above its first row
    int wysokoscWiersza = 24;
    int dolGrupy = 6;          // under a group's last row
    int wysokoscPola = 21;     // an edit, a list, a check box
    int odstepGrup = 4;        // between groups in a stack
    int odstepLinii = 3;       // between the lines of a flow
    int marginesStosu = 8;     // a stack's first group from its container's edge
};
inline constexpr Metryki MetrykiFormularza{};

// Flags of OpisKontrolki::cechy.
enum CechaKontrolki : unsigned {
    Wynik = 1,          // an edit only the program writes: read-only and disabled
    TylkoDoOdczytu = 2, // an edit the user can select in but not change
    Sortowana = 4,      // a sorted list
    ListaWyboru = 8,    // a list the user only chooses from (no typing)
    IndeksGorny = 16,   // a small raised "3" right after the label before it: m³
    Zawijana = 32,      // a label wrapping its text to its width
    Ukryta = 64,        // hidden at start
    Edytowalna = 128,   // a grid whose cells the user types into
    Pogrubiona = 256,   // bold text
    WypelniaRodzica = 512, // fills its container (alClient)
    Kursywa = 1024,     // italic text
};

struct Obszar {
    int lewa = 0;
    int gora = 0;
    int szerokosc = 0;
    int wysokosc = 0;
};

// A string grid's shape: cells, their size; no fixed rows or columns.
struct KsztaltSiatki {
    int kolumny = 1;
    int wiersze = 1;
    int szerokoscKolumny = 64;
    int wysokoscWiersza = 24;
};

// One control of a window: its class and name, where it stands and what it shows at start.
struct OpisKontrolki {
    Nazwa nazwa;                // "" where no code reaches the control by name
    int id = -1;                // a container's number, given as `rodzic` by what it holds
    int rodzic = -1;            // -1: the root (the form, or the container the builder is given)
    std::string podpis = {};    // own caption; an edit's or list's label in the column before it
    int wiersz = -1;            // >= 0: a cell of the container's grid
    int kolumna = 0;
    int rozpietosc = 1;         // grid columns the control spans
    int stos = -1;              // >= 0: in the container's stack, in this column of it
    Obszar obszar = {};
    int potok = -1;             // >= 0: a label in this flow of its container
    bool obok = false;          // in a flow: on the line of the row before it
    int szerokosc = 0;          // in a grid or stack: pixels instead of the columns' width
    int wysokosc = 0;           // in a grid or stack: pixels instead of the class's or rows' height
    // A container's own grid: left edge of each column, and how many rows it has.
    std::vector<int> kolumny = {};
    int wiersze = 0;
    std::string tekst = {};     // an edit's or list's text at start
    std::string jednostka = {}; // a label right after the control
    std::string podpowiedz = {};
    int maksDlugosc = 0;
    std::vector<std::string> elementy = {}; // a list's or radio group's items
    int indeks = -1;            // the item chosen at start
    unsigned cechy = 0;
    int rozmiarCzcionki = 0;    // points; 0: the window's own
    std::string krojCzcionki = {}; // a font family; empty: the window's own
    TColor kolorCzcionki = clDefault;
    TColor kolor = clDefault;
    TModalResult wynik = mrNone; // a button's modal result
    KsztaltSiatki siatka = {};
};

using TabelaFormy = std::vector<OpisKontrolki>;

// A container the window has already (a tab sheet of its page control), with the id that rows
// placed in it give as `rodzic`.
struct IstniejacyKontener {
    int id;
    TWinControl* kontrolka;
};

// Where the flows of a built table end: in each, the top a line after its last would have.
struct KoncePotokow {
    std::map<std::pair<int, int>, int> doly; // by (container id, -1 for the root; flow)
    int Dol(int potok, int rodzic = -1) const { return doly.at({rodzic, potok}); }
    // The lowest end of all flows; 0 without any.
    int Dol() const;
};

// Creates every control of the table and sets the Tab key's order through them. No handler is
// attached here. The form keeps the table (TForm::TabeleFormularza): it must outlive the form, a static.
KoncePotokow ZbudujFormularz(TForm& okno, const TabelaFormy& tabela, const std::vector<IstniejacyKontener>& istniejace = {},
                             const Metryki& metryki = MetrykiFormularza);
// The same with the rows that name no container placed on `korzen` (a panel, a tab sheet).
KoncePotokow ZbudujFormularz(TForm& okno, TWinControl& korzen, const TabelaFormy& tabela,
                             const Metryki& metryki = MetrykiFormularza);

// What does not hold of a built window: each named row of the table is a control of its class on
// the form. Empty when everything resolves.
std::vector<std::string> SprawdzFormularz(const TForm& okno, const TabelaFormy& tabela);

// Gives a built control back what its table row starts it with, as a new document needs: an
// edit's text, a list's item (and an editable list's text), a label's caption and visibility, a
// check box cleared, a grid's cells emptied, a radio group's item, a group's or a tab sheet's
// caption (not the tab's visibility). Writes run the control's handlers as the user's would; a
// list's item and a grid's cells run none.
void PrzywrocPoczatek(const TForm& okno, const OpisKontrolki& opis);
// The same for a control found beforehand, of the class its row names (JestKlasy).
void PrzywrocPoczatek(TComponent& kontrolka, const OpisKontrolki& opis);

// The row of a table that names a control; nullptr when none does.
const OpisKontrolki* WierszTabeli(const TabelaFormy& tabela, NazwaPola nazwa);

// The platform class of each class of control.
template <KlasaKontrolki K> struct KlasaPlatformy;
template <> struct KlasaPlatformy<KlasaKontrolki::Etykieta> { using Typ = TLabel; };
template <> struct KlasaPlatformy<KlasaKontrolki::Edycja> { using Typ = TEdit; };
template <> struct KlasaPlatformy<KlasaKontrolki::Data> { using Typ = TMaskEdit; };
template <> struct KlasaPlatformy<KlasaKontrolki::Lista> { using Typ = TComboBox; };
template <> struct KlasaPlatformy<KlasaKontrolki::Spis> { using Typ = TListBox; };
template <> struct KlasaPlatformy<KlasaKontrolki::PoleWyboru> { using Typ = TCheckBox; };
template <> struct KlasaPlatformy<KlasaKontrolki::Przycisk> { using Typ = TBitBtn; };
template <> struct KlasaPlatformy<KlasaKontrolki::Siatka> { using Typ = TStringGrid; };
template <> struct KlasaPlatformy<KlasaKontrolki::Obraz> { using Typ = TImage; };
template <> struct KlasaPlatformy<KlasaKontrolki::Ksztalt> { using Typ = TShape; };
template <> struct KlasaPlatformy<KlasaKontrolki::Ramka> { using Typ = TGroupBox; };
template <> struct KlasaPlatformy<KlasaKontrolki::Opcje> { using Typ = TRadioGroup; };
template <> struct KlasaPlatformy<KlasaKontrolki::Panel> { using Typ = TPanel; };
template <> struct KlasaPlatformy<KlasaKontrolki::Stos> { using Typ = TStosGrup; };
template <> struct KlasaPlatformy<KlasaKontrolki::Przewijanie> { using Typ = TScrollBox; };
template <> struct KlasaPlatformy<KlasaKontrolki::Strony> { using Typ = TPageControl; };
template <> struct KlasaPlatformy<KlasaKontrolki::Strona> { using Typ = TTabSheet; };
template <> struct KlasaPlatformy<KlasaKontrolki::Rozdzielacz> { using Typ = TSplitter; };
template <> struct KlasaPlatformy<KlasaKontrolki::PozycjaMenu> { using Typ = TMenuItem; };

// Whether a component is of the platform class of `klasa`.
bool JestKlasy(const TComponent* kontrolka, KlasaKontrolki klasa);

// A window lacks a control its code names: a fault of the program's code (std::logic_error).
[[noreturn]] void BrakKontrolki(const TForm& okno, NazwaPola nazwa);

// The control a name names when the form has it, of the class the name says; nullptr otherwise.
inline TComponent* ZnajdzKontrolke(const TForm& okno, NazwaPola nazwa) { return okno.Nazwana(nazwa); }

// The control a typed name names. It is there once the window's table is built: a missing one is
// a fault of the program's code (std::logic_error), which the start-up check of the tables finds
// first.
template <KlasaKontrolki K> typename KlasaPlatformy<K>::Typ* Kontrolka(const TForm& okno, NazwaKontrolki<K> nazwa)
{
    // Nazwana hands back only a control of the name's class.
    if (TComponent* kontrolka = okno.Nazwana(nazwa)) return static_cast<typename KlasaPlatformy<K>::Typ*>(kontrolka);
    BrakKontrolki(okno, nazwa);
}

// The control a name of any class names, as T (a class it derives from, e.g. TWinControl): a
// missing one, one of another class than its name says, or one that is no T is a fault of the
// program's code (std::logic_error).
template <class T> T* Kontrolka(const TForm& okno, NazwaPola nazwa)
{
    if (auto* kontrolka = dynamic_cast<T*>(okno.Nazwana(nazwa))) return kontrolka;
    BrakKontrolki(okno, nazwa);
}

} // namespace orvik
