#pragma once
// The fields of a window for the calculations, found by name: texts of edits and combo boxes,
// captions of labels, item indexes, check marks of check boxes and menu items, grid cells and
// font colours. Writes go through the controls, so change handlers run as for the user.
#include "calc/PolaOkna.h"

#include <functional>

namespace orvik {

class TForm;

class PolaFormy : public PolaOkna {
public:
    explicit PolaFormy(TForm& forma) : znajdzForme_([&forma]() -> TForm& { return forma; }) {}
    // A window created after the one that reads it: found at each read.
    explicit PolaFormy(std::function<TForm&()> znajdzForme) : znajdzForme_(std::move(znajdzForme)) {}

    std::string tekst(const std::string& kontrolka) const override;
    void ustawTekst(const std::string& kontrolka, const std::string& tekst) override;
    int indeks(const std::string& kontrolka) const override;
    bool zaznaczony(const std::string& kontrolka) const override;
    std::string komorka(const std::string& siatka, int kolumna, int wiersz) const override;
    void ustawKomorke(const std::string& siatka, int kolumna, int wiersz, const std::string& tekst) override;
    int biezacyWiersz(const std::string& siatka) const override;
    void ustawBiezacyWiersz(const std::string& siatka, int wiersz) override;
    bool widoczny(const std::string& kontrolka) const override;
    void ustawWidoczny(const std::string& kontrolka, bool widoczny) override;
    void ustawKolorCzcionki(const std::string& kontrolka, Kolor kolor) override;
    void ustawLewo(const std::string& kontrolka, int piksele) override;

private:
    TForm& forma() const { return znajdzForme_(); }

    std::function<TForm&()> znajdzForme_;
};

} // namespace orvik
