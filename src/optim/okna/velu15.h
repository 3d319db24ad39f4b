#pragma once
// The ventilation air stream after thermo-modernisation: the same table as the main window's
// group "Strumień powietrza wentylacyjnego", summed into the stream after and compared with the
// stream before; the volumes of the rooms used above and below 12 hours a day and, in the
// detailed method, the correction coefficients after. OBLICZ shows it after the optimisation.
#include "calc/NazwyWentylacjiPo.h"
#include "platform/base/Zakresy.h"
#include "platform/ui/Formularz.h"

#include <functional>
#include <optional>
#include <string>

namespace orvik {

class PolaOkna;

// What the window uses of the main window while it is shown: the main window hands it over for
// the showing (OcenaPoTermomodernizacji::PoTermomodernizacji).
struct OknoGlowneWentylacji {
    // The stream before, the counts and the heated rooms' volume, the method ("Dokladna") and the
    // values before that the hints name.
    PolaOkna* pola = nullptr;
    // The air-exchange analysis, shown modally with its result sent here (it lives in the
    // auxiliary windows, above this library).
    std::function<void()> analizaWymiany;
    // The correction-coefficient information window, shown beside the field entered and hidden again.
    std::function<void(TControl& pole)> pokazPomoc;
    std::function<void()> ukryjPomoc;
};

class TForm15 : public TForm {
public:
    TForm15();

    static const TabelaFormy& Tabela();

    void PolaczOknoGlowne(OknoGlowneWentylacji okno) { oknoGlowne_ = std::move(okno); }

    // The air stream after and its change against the stream before.
    void Edit74Change();
    // An empty field becomes "0"; a field that is not a number within its range is named, focused
    // and refused.
    bool SprawdzPoleWentylacji(TEdit& pole, const std::string& nazwa, const Zakres& zakres);
    // Every checked field in screen order, the coefficients only in the detailed method.
    bool SprawdzDaneWentylacji();
    // The range and name of a number field, for what another window sends; none for a field that
    // is not sent or kept as a number.
    static std::optional<ZakresPola> ZakresPolaWentylacji(NazwaKontrolki<KlasaKontrolki::Edycja> pole);

private:
    void FormActivate();
    void FormCloseQuery(bool& mozna);
    void BitBtn18Click();
    void DalejClick();
    bool Dokladna() const;

    OknoGlowneWentylacji oknoGlowne_;
    TStatusBar* StatusBar1;
};

extern TForm15* Form15;

} // namespace orvik
