#pragma once
// The search results of the material groups: the first 100 matches, one chosen by its row.
#include "platform/ui/Formularz.h"

#include <string>

namespace orvik {

namespace znalMat {
ORVIK_KONTROLKA(Siatka, StringGrid1);
ORVIK_KONTROLKA(Przycisk, BitBtn1);
ORVIK_KONTROLKA(Przycisk, BitBtn2);
} // namespace znalMat

struct TMaterial;

class TForm7 : public TForm {
public:
    static constexpr int LiczbaWierszy = 100;

    TForm7();

    static const TabelaFormy& Tabela();

    void WyczyscWyniki();
    // The first row whose group cell is empty; LiczbaWierszy when every row is taken.
    int PierwszyWolnyWiersz() const;
    // Writes a match into the first free row; with every row taken it is not shown.
    void DodajZnaleziony(const std::string& grupa, const TMaterial& material);

private:
    void BitBtn1Click();
};

extern TForm7* Form7;

} // namespace orvik
