#pragma once
// The auxiliary programs the main window opens from its menu and from buttons beside its fields:
// the system calculator, the area calculator and estimator, the mean-U calculator and the
// air-exchange analysis.
#include "platform/base/NazwaKontrolki.h"

#include <cstdint>
#include <string>

namespace orvik {

class TForm;
enum class CelPrzeslania : std::int16_t;

// The system calculator, or a message that there is none; other windows open it too.
void UruchomKalkulator();

class ProgramyPomocnicze {
public:
    // `okno`: the main window, hidden while the air-exchange analysis shows.
    explicit ProgramyPomocnicze(TForm& okno);

    void KalkulatorPowierzchni();
    void EstymatorPowierzchni();
    // The mean-U calculator, whose result goes into the U field `poleU` of its row.
    void SrednieU(NazwaEdycji poleU);
    // The air-exchange analysis in place of the main window; `cel`: where "Prześlij" sends its
    // result.
    void AnalizaWymianyPowietrza(CelPrzeslania cel);

private:
    TForm& okno_;
};

} // namespace orvik
