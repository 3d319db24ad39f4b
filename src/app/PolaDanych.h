#pragma once
// The input fields of the main window's tabs "Dane formalne" and "Dane do obliczeń" as data: one
// table of groups and one of controls, each control with its name, kind, caption, default, hint,
// length limit and items, and its place (row and column) in its group. The window is built from
// these tables, and reading them is the way to check the window against its description.
#include "calc/OrientacjaOkien.h"
#include "platform/ui/Formularz.h"

#include <string>
#include <vector>

namespace orvik {

// The groups, in the order they are built; on one page and in one column of it they stand in
// this order from the top.
enum GrupaPol : int {
    gTytulProjektu,
    gTypObiektu,
    gDaneProjektanta,
    gDaneSprawdzajacego,
    gData,
    gInwestor,
    gAdresBudynku,
    gAdresInwestora,
    gDaneOgolne,
    gStacja,
    gTemperatury,
    gSciany,
    gOkna,
    gTemperaturyZewnetrzne,
    gPrzegrody,
    gWentylacja,
    gWspolczynniki,
    gWymianaPowietrza,
    gProdukcjaCiepla,
    gSposobOgrzewania,
    gKosztyCieplowni,
    gKosztyKotlowni,
    gZyskiWewnetrzne,
    gZyskiOd,
    gDzieci,
    gMieszkania,
    gZyskiProcentowe,
    gInformacja,
    LiczbaGrup
};

enum class RodzajGrupy {
    Ramka,   // a group box
    Opcje,   // a radio group: the group is the control
    Panel,   // a coloured panel with a caption
};

struct OpisGrupy {
    GrupaPol grupa;
    std::string nazwa;   // "" where no program code reaches the group by name
    RodzajGrupy rodzaj;
    std::string tytul;
    int strona;          // 0 "Dane formalne", 1 "Dane do obliczeń"
    int rodzic;          // -1: on the page; else the group it lies in
    int kolumnaStrony;   // "Dane formalne" stands in two columns
    std::vector<int> kolumny; // left edge of each column of the group's grid
    int wiersze;         // rows of the grid
    bool ukryta = false;
    // Radio group only.
    std::vector<std::string> elementy = {};
    int indeks = -1;
    std::string podpowiedz = {};
};

enum class RodzajPolaDanych {
    Etykieta,
    Edycja,
    Data,             // the masked date
    Lista,            // an editable combo box
    ListaWyboru,      // a drop-down list
    PoleWyboru,       // a check box
    Przycisk,
    SiatkaStacji,     // the 12 x 2 weather-station grid
};

// Flags of cechy: Wynik, Sortowana and IndeksGorny of the form kit.

struct OpisPolaDanych {
    std::string nazwa;   // "" for captions and units that no code reaches by name
    RodzajPolaDanych rodzaj;
    GrupaPol grupa;
    int wiersz;
    int kolumna;
    // A label's, button's or check box's own text; for the other kinds the label placed in the
    // column before the control.
    std::string podpis = {};
    std::string domyslny = {};  // the text at start
    std::string jednostka = {}; // a label right after the control
    std::string podpowiedz = {};
    int maksDlugosc = 0;
    std::vector<std::string> elementy = {};
    int indeks = -1;            // the item chosen at start
    unsigned cechy = 0;
    int rozpietosc = 1;         // columns the control spans
    int szerokosc = 0;          // pixels; 0: as wide as its columns (a label: wraps its text to it)
};

// A light-yellow reference panel that the data-entry aids show beside a field while it has the
// focus; hidden at start. Its text is a small table: a row of one cell spans the panel.
struct OpisPanelu {
    std::string nazwa;
    GrupaPol grupa;
    int lewa;            // pixels in the group
    int wiersz;          // the group's row its top is level with
    int szerokosc;
    std::vector<int> kolumny; // left edge of each cell column in the panel
    std::vector<std::vector<std::string>> tresc;
    // A hidden button at the bottom of the panel: name and caption.
    std::string przycisk = {};
    std::string podpisPrzycisku = {};
};

const std::vector<OpisGrupy>& GrupyPolDanych();
const std::vector<OpisPolaDanych>& KontrolkiPolDanych();
const std::vector<OpisPanelu>& PanelePomocy();

// The items of every window row's orientation combo box.
const std::vector<std::string>& OrientacjeOkien();

} // namespace orvik
