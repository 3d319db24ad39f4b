#pragma once
// The estimator of partition areas by building type: the user picks a type through nine
// pictures and a list, gives the heated floor area or volume, and sends six approximate areas
// with short names into the main window's partition fields.
#include "calc/PolaOkna.h"
#include "platform/ui/Formularz.h"

#include <array>
#include <memory>

namespace orvik {

namespace kalkPow {
ORVIK_KONTROLKA(Ksztalt, Shape1);
ORVIK_KONTROLKA(Ksztalt, Shape2);
ORVIK_KONTROLKA(Ksztalt, Shape3);
ORVIK_KONTROLKA(Ksztalt, Shape4);
ORVIK_KONTROLKA(Ksztalt, Shape5);
ORVIK_KONTROLKA(Ksztalt, Shape6);
ORVIK_KONTROLKA(Ksztalt, Shape7);
ORVIK_KONTROLKA(Ksztalt, Shape8);
ORVIK_KONTROLKA(Ksztalt, Shape9);
ORVIK_KONTROLKA(Obraz, Image1);
ORVIK_KONTROLKA(Obraz, Image2);
ORVIK_KONTROLKA(Obraz, Image3);
ORVIK_KONTROLKA(Obraz, Image4);
ORVIK_KONTROLKA(Obraz, Image5);
ORVIK_KONTROLKA(Obraz, Image6);
ORVIK_KONTROLKA(Obraz, Image7);
ORVIK_KONTROLKA(Obraz, Image8);
ORVIK_KONTROLKA(Obraz, Image9);
ORVIK_KONTROLKA(Lista, ComboBox1);   // the building types of the chosen picture
ORVIK_KONTROLKA(Opcje, RadioGroup1); // "Wskaźnik": floor area or volume
ORVIK_KONTROLKA(Etykieta, Label2);   // "Powierzchnia:" or "Kubatura:"
ORVIK_KONTROLKA(Edycja, Edit1);      // the base figure
ORVIK_KONTROLKA(Etykieta, Label4);   // the unit's exponent
ORVIK_KONTROLKA(Przycisk, BitBtn1);  // "Wstaw z ORVIK"
ORVIK_KONTROLKA(Etykieta, Label5);   // the six areas
ORVIK_KONTROLKA(Etykieta, Label6);
ORVIK_KONTROLKA(Etykieta, Label7);
ORVIK_KONTROLKA(Etykieta, Label8);
ORVIK_KONTROLKA(Etykieta, Label9);
ORVIK_KONTROLKA(Etykieta, Label10);
ORVIK_KONTROLKA(Przycisk, BitBtn2);  // "Prześlij do ORVIK"

// Picture N (1..9) in its frame.
struct ObrazekWRamce {
    NazwaKontrolki<KlasaKontrolki::Ksztalt> ramka;
    NazwaKontrolki<KlasaKontrolki::Obraz> obraz;
};
inline constexpr std::array<ObrazekWRamce, 9> Obrazki = {{
    {Shape1, Image1}, {Shape2, Image2}, {Shape3, Image3}, {Shape4, Image4}, {Shape5, Image5},
    {Shape6, Image6}, {Shape7, Image7}, {Shape8, Image8}, {Shape9, Image9},
}};

} // namespace kalkPow

class TForm100 : public TForm {
public:
    // The main window's fields: the base figure is read from them and the areas sent into them.
    explicit TForm100(std::unique_ptr<PolaOkna> polaGlownegoOkna);

    static const TabelaFormy& Tabela();

    // The building type of the chosen list item, -1 while none is chosen.
    int typBudynku = -1;

private:
    void FormActivate();
    void ObliczPowierzchnie();
    void WybierzObrazek(TShape& ramka, int numer);
    void ZaznaczObrazek(TShape& ramka);
    void WypelnijTypyBudynkow(int numer);
    void PrzeslijPowierzchnie();
    void RadioGroup1Click();
    void BitBtn1Click();
    // The highlighted picture's number, 0 when none is.
    int WybranyObrazek() const;

    std::unique_ptr<PolaOkna> polaGlownegoOkna_;
};

extern TForm100* Form100;

} // namespace orvik
