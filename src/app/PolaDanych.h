#pragma once
// The input fields of the main window's tabs "Dane formalne" and "Dane do obliczeń" as data: one
// table of the form kit holding the groups and, for each control, its name, class, caption,
// default, hint, length limit and items, and its place (row and column) in its group. The window
// is built from it, and reading it is the way to check the window against its description.
#include "calc/OrientacjaOkien.h"
#include "platform/ui/Formularz.h"

#include <optional>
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

// Containers of the table beside the groups: the two tab sheets (handed to the builder), the
// scroll box of "Dane do obliczeń" and the reference panels, numbered from pPierwszyPanel.
enum : int { sFormalne = LiczbaGrup, sObliczenia, sPrzewijanie, pPierwszyPanel };

// A light-yellow reference panel that the data-entry aids show beside a field while it has the
// focus; hidden at start. Its text is a small table: a row of one cell spans the panel.
struct OpisPanelu {
    NazwaPanelu nazwa;
    GrupaPol grupa;
    int lewa;            // pixels in the group
    int wiersz;          // the group's row its top is level with
    int szerokosc;
    std::vector<int> kolumny; // left edge of each cell column in the panel
    std::vector<std::vector<std::string>> tresc;
    // A hidden button at the bottom of the panel: name and caption.
    std::optional<NazwaPrzycisku> przycisk = std::nullopt;
    std::string podpisPrzycisku = {};
};

// Every group, control, caption, unit and reference panel of both tabs, in the order they are
// built; the groups first, then their controls, then the panels.
const TabelaFormy& TabelaPolDanych();

// The items of every window row's orientation combo box.
const std::vector<std::string>& OrientacjeOkien();

} // namespace orvik
