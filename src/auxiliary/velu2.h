#pragma once
// The U-value calculator of layered partitions: the layer list, the partition kind with its
// surface and ground resistances, the corrections and "OBLICZ U".
#include "auxiliary/NazwyVelu2.h"
#include "auxiliary/TablicaCisnien.h"
#include "auxiliary/WspolczynnikU.h"
#include "platform/ui/Formularz.h"

namespace orvik {


// What the material-groups window does with the layer it delivers: 0 appends it, 1 replaces the
// layer selected in SG1.
extern int zamianaWarstwy;

class TForm2 : public TForm {
public:
    TForm2();

    static const TabelaFormy& Tabela();

    // The layers entered in SG1 (0..13); only the layer windows change it.
    int liczbaWarstw = 0;

    // Loads the pressure table from "cis.dta" in the program's directory; a missing file is
    // reported and the table keeps what it held.
    void WczytajTabliceCisnien();

private:
    void BitBtn4Click();
    void RG2Click();
    void ComboBox2Change();
    void Edit10Change();
    void Edit12Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox8Change();
    void UstawMostkiUproszczone();
    void PodlaczPolaWyboru();

    DaneU DaneObliczenia() const;
    void ZapiszWarstwy(const std::vector<WarstwaU>& warstwy);
    void PokazBlad(const BladDanychU& blad);
    void PokazWynik(const WynikU& wynik);

    TablicaCisnien tablicaCisnien_{};
};

extern TForm2* Form2;

} // namespace orvik
