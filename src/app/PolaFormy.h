#pragma once
// The fields of a window for the calculations, found by their typed names: texts of edits and combo boxes,
// captions of labels, item indexes, check marks of check boxes and menu items, grid cells and
// font colours. Writes go through the controls, so change handlers run as for the user.
#include "calc/PolaOkna.h"

#include <functional>

namespace orvik {

class TComponent;
class TForm;

class PolaFormy : public PolaOkna {
public:
    explicit PolaFormy(TForm& forma) : znajdzForme_([&forma]() -> TForm& { return forma; }) {}
    // A window created after the one that reads it: found at each read.
    explicit PolaFormy(std::function<TForm&()> znajdzForme) : znajdzForme_(std::move(znajdzForme)) {}

    std::string tekst(NazwaPola kontrolka) const override;
    void ustawTekst(NazwaPola kontrolka, const std::string& tekst) override;
    int indeks(NazwaPola kontrolka) const override;
    bool zaznaczony(NazwaPola kontrolka) const override;
    std::string komorka(NazwaSiatki siatka, int kolumna, int wiersz) const override;
    void ustawKomorke(NazwaSiatki siatka, int kolumna, int wiersz, const std::string& tekst) override;
    int biezacyWiersz(NazwaSiatki siatka) const override;
    void ustawBiezacyWiersz(NazwaSiatki siatka, int wiersz) override;
    bool widoczny(NazwaPola kontrolka) const override;
    void ustawWidoczny(NazwaPola kontrolka, bool widoczny) override;
    void ustawKolorCzcionki(NazwaPola kontrolka, Kolor kolor) override;
    void ustawLewo(NazwaPola kontrolka, int piksele) override;

    // What the project record sets besides: a combo box's or radio group's item, the check mark of
    // a check box or menu item.
    void ustawIndeks(NazwaPola kontrolka, int indeks);
    void ustawZaznaczenie(NazwaPola kontrolka, bool zaznaczony);
    // Whether the window has the control, of the class its name says.
    bool ma(NazwaPola kontrolka) const;

    // The same properties of a control found beforehand, of the class `klasa` its name says.
    static std::string Tekst(TComponent& kontrolka, KlasaKontrolki klasa);
    static void UstawTekst(TComponent& kontrolka, KlasaKontrolki klasa, const std::string& tekst);
    static int Indeks(TComponent& kontrolka, KlasaKontrolki klasa);
    static void UstawIndeks(TComponent& kontrolka, KlasaKontrolki klasa, int indeks);
    static bool Zaznaczony(TComponent& kontrolka, KlasaKontrolki klasa);
    static void UstawZaznaczenie(TComponent& kontrolka, KlasaKontrolki klasa, bool zaznaczony);

private:
    TForm& forma() const { return znajdzForme_(); }
    // The control of a name, of the class the name says.
    TComponent& znajdz(NazwaPola kontrolka) const;

    std::function<TForm&()> znajdzForme_;
};

} // namespace orvik
