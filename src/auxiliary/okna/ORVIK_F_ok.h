#pragma once
// The area calculator's window and door data dialog: edits the opening in the selected row of
// the openings list. An opening always takes its type's dimensions.
#include "platform/ui/Formularz.h"

namespace orvik {

namespace orvik_f_ok {
ORVIK_KONTROLKA(Ramka, GroupBox1);
ORVIK_KONTROLKA(Lista, ComboBox1); // type
ORVIK_KONTROLKA(Edycja, Edit2);    // h, the type's
ORVIK_KONTROLKA(Edycja, Edit3);    // b, the type's
ORVIK_KONTROLKA(Edycja, Edit1);    // count
ORVIK_KONTROLKA(PoleWyboru, CheckBox1);
ORVIK_KONTROLKA(Edycja, Edit4); // U
ORVIK_KONTROLKA(Edycja, Edit5); // TR
ORVIK_KONTROLKA(Przycisk, BitBtn1);
} // namespace orvik_f_ok

class TForm32 : public TForm {
public:
    TForm32();

    static const TabelaFormy& Tabela();

private:
    void FormActivate();
    void ComboBox1Change();
    void BitBtn1Click();
};

extern TForm32* Form32;

} // namespace orvik
