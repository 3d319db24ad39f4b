#pragma once
// The report window's section list: which sections the main window's results make available
// (those are enabled and ticked, the others greyed and unticked), and the report laid out anew
// from the ticked ones, in the list's order, one section from a new page.
#include "calc/PolaOkna.h"

namespace orvik {

class MalarzRaportu;
class TCheckListBox;
class TQmPreview;

class ListaRozdzialow {
public:
    ListaRozdzialow(TCheckListBox& lista, TQmPreview& podglad, MalarzRaportu& malarz, const PolaOkna& pola);

    // Every section enabled and ticked as its results allow.
    void Ustaw();
    // At every showing: setting the list from code lays nothing out.
    void UstawPrzyPokazaniu();
    // A tick changed: the report is laid out again once the list is set.
    void ZaznaczenieZmienione();
    void BudujRaport();

private:
    TCheckListBox& lista_;
    TQmPreview& podglad_;
    MalarzRaportu& malarz_;
    const PolaOkna& pola_;
    // False until the first showing has set the list.
    bool gotowa_ = false;
};

} // namespace orvik
