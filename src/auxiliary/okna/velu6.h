#pragma once
// About the program.
#include "platform/ui/Formularz.h"

namespace orvik {

namespace velu6 {
ORVIK_KONTROLKA(Panel, Panel1);
ORVIK_KONTROLKA(Obraz, Image1);
ORVIK_KONTROLKA(Etykieta, Label1);
ORVIK_KONTROLKA(Etykieta, Label2); // the version
ORVIK_KONTROLKA(Etykieta, Label3);
ORVIK_KONTROLKA(Etykieta, Label4);
ORVIK_KONTROLKA(Przycisk, BitBtn1);
} // namespace velu6

class TForm6 : public TForm {
public:
    TForm6();

    static const TabelaFormy& Tabela();

private:
    void FormCreate();
};

extern TForm6* Form6;

} // namespace orvik
