#pragma once
// The mean-U calculator: up to fifteen parts of a partition, each an area and a U typed or taken
// from a saved U-value project, give the area-weighted mean U, sent into the main window's U
// field whose "U śr." button opened it.
#include "calc/PolaOkna.h"
#include "platform/ui/Formularz.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace orvik {

namespace KalkSrU {
ORVIK_KONTROLKA(Edycja, Edit1);
ORVIK_KONTROLKA(Edycja, Edit2);
ORVIK_KONTROLKA(Edycja, Edit3);
ORVIK_KONTROLKA(Edycja, Edit4);
ORVIK_KONTROLKA(Edycja, Edit5);
ORVIK_KONTROLKA(Edycja, Edit6);
ORVIK_KONTROLKA(Edycja, Edit7);
ORVIK_KONTROLKA(Edycja, Edit8);
ORVIK_KONTROLKA(Edycja, Edit9);
ORVIK_KONTROLKA(Edycja, Edit10);
ORVIK_KONTROLKA(Edycja, Edit11);
ORVIK_KONTROLKA(Edycja, Edit12);
ORVIK_KONTROLKA(Edycja, Edit13);
ORVIK_KONTROLKA(Edycja, Edit14);
ORVIK_KONTROLKA(Edycja, Edit15);
ORVIK_KONTROLKA(Edycja, Edit16);
ORVIK_KONTROLKA(Edycja, Edit17);
ORVIK_KONTROLKA(Edycja, Edit18);
ORVIK_KONTROLKA(Edycja, Edit19);
ORVIK_KONTROLKA(Edycja, Edit20);
ORVIK_KONTROLKA(Edycja, Edit21);
ORVIK_KONTROLKA(Edycja, Edit22);
ORVIK_KONTROLKA(Edycja, Edit23);
ORVIK_KONTROLKA(Edycja, Edit24);
ORVIK_KONTROLKA(Edycja, Edit25);
ORVIK_KONTROLKA(Edycja, Edit26);
ORVIK_KONTROLKA(Edycja, Edit27);
ORVIK_KONTROLKA(Edycja, Edit28);
ORVIK_KONTROLKA(Edycja, Edit29);
ORVIK_KONTROLKA(Edycja, Edit30);
ORVIK_KONTROLKA(Przycisk, BitBtn1);
ORVIK_KONTROLKA(Przycisk, BitBtn2);
ORVIK_KONTROLKA(Przycisk, BitBtn3);
ORVIK_KONTROLKA(Przycisk, BitBtn4);
ORVIK_KONTROLKA(Przycisk, BitBtn5);
ORVIK_KONTROLKA(Przycisk, BitBtn6);
ORVIK_KONTROLKA(Przycisk, BitBtn7);
ORVIK_KONTROLKA(Przycisk, BitBtn8);
ORVIK_KONTROLKA(Przycisk, BitBtn9);
ORVIK_KONTROLKA(Przycisk, BitBtn10);
ORVIK_KONTROLKA(Przycisk, BitBtn13);
ORVIK_KONTROLKA(Przycisk, BitBtn14);
ORVIK_KONTROLKA(Przycisk, BitBtn15);
ORVIK_KONTROLKA(Przycisk, BitBtn16);
ORVIK_KONTROLKA(Przycisk, BitBtn17);
ORVIK_KONTROLKA(Etykieta, Label4);   // the mean U
ORVIK_KONTROLKA(Przycisk, BitBtn11); // "Prześlij do ORVIK"
ORVIK_KONTROLKA(Przycisk, BitBtn12); // "Wyczyść"

// One part: its area, its U and the button that takes the U from a project.
struct WierszCzesci {
    NazwaKontrolki<KlasaKontrolki::Edycja> f;
    NazwaKontrolki<KlasaKontrolki::Edycja> u;
    NazwaKontrolki<KlasaKontrolki::Przycisk> pobierzU;
};
inline constexpr std::array<WierszCzesci, 15> Wiersze = {{
    {Edit1, Edit2, BitBtn3},    {Edit3, Edit4, BitBtn1},    {Edit5, Edit6, BitBtn2},    {Edit7, Edit8, BitBtn4},
    {Edit9, Edit10, BitBtn5},   {Edit11, Edit12, BitBtn6},  {Edit13, Edit14, BitBtn7},  {Edit15, Edit16, BitBtn8},
    {Edit17, Edit18, BitBtn9},  {Edit19, Edit20, BitBtn10}, {Edit21, Edit22, BitBtn13}, {Edit23, Edit24, BitBtn14},
    {Edit25, Edit26, BitBtn15}, {Edit27, Edit28, BitBtn16}, {Edit29, Edit30, BitBtn17},
}};
} // namespace KalkSrU

class TForm37 : public TForm {
public:
    // The main window's fields, into which the mean is sent.
    explicit TForm37(std::unique_ptr<PolaOkna> polaGlownegoOkna);

    static const TabelaFormy& Tabela();

    // The name of the main-window U field that receives the mean; set before the window opens.
    std::optional<NazwaEdycji> poleDocelowe;

private:
    void Edit1Change();
    void PobierzU(TEdit& pole);
    void BitBtn11Click();
    void BitBtn12Click();

    std::unique_ptr<PolaOkna> polaGlownegoOkna_;
};

extern TForm37* Form37;

} // namespace orvik
