#pragma once
// A window's fields as other windows send into them ("PRZEŚLIJ U", "PRZEŚLIJ V", the area
// estimator): each text is weighed against the range of its field's quantity first, and either all
// are written or, at the first one outside, none, and the user is told which field refused it.
#include "app/PolaFormy.h"
#include "platform/base/Zakresy.h"

#include <functional>
#include <memory>
#include <optional>

namespace orvik {

class TForm15;

class PolaPrzyjmujace : public PolaFormy {
public:
    // The range and name of a field that is sent numbers; none for one that takes any text (a
    // short name).
    using ZakresyPol = std::function<std::optional<ZakresPola>(NazwaEdycji)>;

    PolaPrzyjmujace(TForm& forma, ZakresyPol zakresy) : PolaFormy(forma), zakresy_(std::move(zakresy)) {}

    bool przyjmij(const std::vector<PrzeslanyTekst>& teksty) override;

private:
    ZakresyPol zakresy_;
};

// The main window's fields, ranged and named as the check before OBLICZ ranges and names them.
std::optional<ZakresPola> ZakresPolaOknaGlownego(const PolaOkna& okno, NazwaEdycji pole);
std::unique_ptr<PolaOkna> PolaPrzyjmujaceOknaGlownego(TForm& okno);
// The ventilation-after window's, as its own check ranges and names them.
std::unique_ptr<PolaOkna> PolaPrzyjmujaceWentylacjiPo(TForm15& okno);

} // namespace orvik
