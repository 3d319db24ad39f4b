#pragma once
// The three windows that hold a project, as the project record sees them: properties of their
// controls found by window and typed name, so the record's fill runs on the real windows and on a
// plain table in the tests alike. Filling the record only reads; each read is asked with its
// field, so the real windows answer from controls found once.
#include "platform/base/NazwaKontrolki.h"

#include <string>

namespace orvik {

// The windows whose controls the project record stores.
enum class Forma { Form1, Form5, Form15 };

struct PoleProjektu;

class OknaProjektu {
public:
    virtual ~OknaProjektu() = default;

    // The property a record field holds, read from the field's control.
    // The text of an edit, masked edit or combo box, the caption of a label.
    virtual std::string tekst(const PoleProjektu& pole) const = 0;
    // The field's grid cell.
    virtual std::string komorka(const PoleProjektu& pole) const = 0;
    // The item index of a combo box or radio group (-1: nothing chosen).
    virtual int indeks(const PoleProjektu& pole) const = 0;
    // The check mark of a check box (a greyed box counts as clear) or of a menu item.
    virtual bool zaznaczony(const PoleProjektu& pole) const = 0;
    // Whether a page shows its tab (TabVisible).
    virtual bool zakladkaWidoczna(const PoleProjektu& pole) const = 0;
    // A grid's current row (Row).
    virtual int wierszSiatki(const PoleProjektu& pole) const = 0;
    // Whether a label is set visible (Visible).
    virtual bool widoczna(Forma forma, NazwaPola kontrolka) const = 0;
};

} // namespace orvik
