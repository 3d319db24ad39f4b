#pragma once
// The ventilation air stream after thermo-modernisation: the same table as the main window's
// group "Strumień powietrza wentylacyjnego", summed into the stream after and compared with the
// stream before; the volumes of the rooms used above and below 12 hours a day and, in the
// detailed method, the correction coefficients after. OBLICZ shows it after the optimisation.
#include "optim/NazwyOcenyBudynku.h"
#include "platform/ui/Formularz.h"

#include <functional>
#include <string>

namespace orvik {

class PolaOkna;

class TForm15 : public TForm {
public:
    TForm15();

    static const TabelaFormy& Tabela();

    // What the window reaches beyond its own library, handed to it by the main window before it
    // is shown: the main window's fields (the stream before, the counts, the method and the
    // values before that the hints name), the air-exchange analysis shown modally with its
    // result sent here, and the correction-coefficient information window.
    struct Sasiedzi {
        PolaOkna* oknoGlowne = nullptr;
        std::function<void()> analizaWymiany;
        std::function<void()> pokazPomoc;
        std::function<void()> ukryjPomoc;
    };
    void Polacz(Sasiedzi sasiedzi) { sasiedzi_ = std::move(sasiedzi); }

    // The air stream after and its change against the stream before.
    void Edit74Change();
    // An empty field becomes "0"; a field that is not a number is named, focused and refused.
    bool SprawdzPoleWentylacji(TEdit& pole, const std::string& nazwa);
    // Every checked field in screen order, the coefficients only in the detailed method.
    bool SprawdzDaneWentylacji();

private:
    void FormActivate();
    void FormCloseQuery(bool& mozna);
    void BitBtn18Click();
    void DalejClick();
    bool Dokladna() const;

    Sasiedzi sasiedzi_;
    TStatusBar* StatusBar1;
};

extern TForm15* Form15;

} // namespace orvik
