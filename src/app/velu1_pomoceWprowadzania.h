#pragma once
// What the main window does for the user while the building data are typed in: the running
// totals, the partitions' default short names, and the reference panels and information windows
// shown beside the field being edited.
#include "calc/NazwyOknaGlownego.h"
#include "platform/base/ZapamietanaLiczba.h"

#include <functional>
#include <vector>

namespace orvik {

class TEdit;
class TForm;
class TMenuItem;

// The fields whose change runs each running total: wall areas, window and door areas, and the
// ventilation pairs (a count or air changes, and its stream per room or the volume).
std::vector<NazwaEdycji> PolaPowierzchniScian();
std::vector<NazwaEdycji> PolaPowierzchniOkien();
std::vector<NazwaEdycji> PolaWentylacji();

class PomoceWprowadzania {
public:
    // `podpowiedzi`: the hints mode's menu item; some windows show only while it is checked.
    PomoceWprowadzania(TForm& okno, const TMenuItem& podpowiedzi);

    // Attaches the default short names and the panels and windows to their fields.
    void Podlacz();

    // The running totals: wall areas into velu1::Edit33, window and door areas into
    // velu1::Edit58, the ventilation air stream into velu1::Edit117.
    void SumujPowierzchnieScian();
    void SumujPowierzchnieOkien();
    void SumujStrumienPowietrza();

private:
    // A total and its items, found on first use: the totals run at every change of an item, some
    // sixty times while a project opens.
    struct Suma {
        TEdit* wynik = nullptr;
        std::vector<TEdit*> skladniki;
        // Each item's number, read again only when its text changes.
        std::vector<ZapamietanaLiczba> liczby;
    };
    Suma& Znajdz(Suma& suma, NazwaEdycji wynik, std::vector<NazwaEdycji> (*skladniki)()) const;

    TForm& okno_;
    const TMenuItem& podpowiedzi_;
    Suma powierzchnieScian_;
    Suma powierzchnieOkien_;
    Suma strumienPowietrza_; // the ventilation pairs in turn: a count, then its stream
    // Places the information windows of the field that has the focus beside it again; empty while
    // no field with windows has it.
    std::function<void()> przestaw_;
};

} // namespace orvik
