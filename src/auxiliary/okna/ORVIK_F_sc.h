#pragma once
// The area calculator's wall data dialog: edits the wall in the selected row of the walls list.
#include "platform/ui/Formularz.h"

namespace orvik {

namespace orvik_f_sc {
ORVIK_KONTROLKA(Ramka, GroupBox1);
ORVIK_KONTROLKA(Lista, ComboBox1); // type
ORVIK_KONTROLKA(Edycja, Edit2);    // h
ORVIK_KONTROLKA(Edycja, Edit3);    // b
ORVIK_KONTROLKA(Lista, ComboBox2); // orientation
ORVIK_KONTROLKA(Przycisk, BitBtn1);
} // namespace orvik_f_sc

class TForm31 : public TForm {
public:
    TForm31();

    static const TabelaFormy& Tabela();

private:
    void FormActivate();
    void BitBtn1Click();
};

extern TForm31* Form31;

} // namespace orvik
