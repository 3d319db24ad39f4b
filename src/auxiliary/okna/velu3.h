#pragma once
// The U-value calculator's layer entry from the material groups: browse or search a material,
// adjust it and enter it as a new layer or in place of the selected one; the user's own group
// can grow and shrink.
#include "platform/ui/Formularz.h"

#include <filesystem>
#include <vector>

namespace orvik {

namespace velu3 {
ORVIK_KONTROLKA(Spis, LB1);
ORVIK_KONTROLKA(Spis, LB2);
ORVIK_KONTROLKA(Edycja, Edit1);
ORVIK_KONTROLKA(Przycisk, BitBtn5);
ORVIK_KONTROLKA(Edycja, Edit2);
ORVIK_KONTROLKA(Edycja, Edit3);
ORVIK_KONTROLKA(Edycja, Edit5);
ORVIK_KONTROLKA(Edycja, Edit7);
ORVIK_KONTROLKA(Etykieta, Label5);
ORVIK_KONTROLKA(Przycisk, BitBtn2);
ORVIK_KONTROLKA(Przycisk, BitBtn1);
ORVIK_KONTROLKA(Przycisk, BitBtn3);
ORVIK_KONTROLKA(Przycisk, BitBtn4);
} // namespace velu3

class TForm3 : public TForm {
public:
    TForm3();

    static const TabelaFormy& Tabela();

private:
    void FormActivate();
    void LB1Click();
    void LB2Click();
    void BitBtn5Click();
    void Button2Click();
    void BitBtn4Click();
    void BitBtn3Click();

    // The group chosen in LB1, -1 for none.
    int WybranaGrupa() const;
    std::filesystem::path SciezkaGrupy() const;
    void WczytajGrupe();
    // The fields a material needs; an empty name is only a warning unless `nazwaWymagana`.
    bool SprawdzMaterial(bool nazwaWymagana);

    // The record number of each entry of LB2: damaged records are not listed.
    std::vector<int> numeryMaterialow_;
};

extern TForm3* Form3;

} // namespace orvik
