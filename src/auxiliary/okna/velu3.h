#pragma once
// The U-value calculator's layer entry from the material groups: browse or search a material,
// adjust it and enter it as a new layer or in place of the selected one; the user's own group
// can grow and shrink.
#include "auxiliary/dane/Materialy.h"
#include "platform/ui/Formularz.h"

#include <filesystem>
#include <string>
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

    // After the group file was found changed under LB2: the list read again, the user told.
    void GrupaNieaktualna(const std::string& dopisek);

    // The entries of LB2 with their record numbers: damaged records are not listed.
    std::vector<PozycjaGrupy> pozycjeMaterialow_;
};

extern TForm3* Form3;

} // namespace orvik
