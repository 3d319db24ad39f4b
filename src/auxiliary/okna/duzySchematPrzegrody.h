#pragma once
// The enlarged diagram of a typical partition.
#include "platform/ui/Formularz.h"

namespace orvik {

namespace duzySchematPrzegrody {
ORVIK_KONTROLKA(Obraz, ImageSchemat);
} // namespace duzySchematPrzegrody

class TForm42 : public TForm {
public:
    TForm42();

    static const TabelaFormy& Tabela();

    // Shows the picture of a diagram enlarged, modally.
    void PokazSchemat(const TImage& schemat);
};

extern TForm42* Form42;

} // namespace orvik
