// The partition optimisation on the main window: each chosen slot's result page is filled by the
// calculation of its kind, on the window's own fields, in page order.
#include "app/PolaFormy.h"
#include "app/ZakladkaOptymalizacji.h"
#include "app/velu1_optymalizacja.h"
#include "calc/DaneObliczen.h"
#include "optim/okna/CenaCieplaOptymalizacji.h"
#include "optim/okna/KomunikatyProgramu.h"
#include "optim/obliczenia/LiczbyWynikow.h"
#include "optim/obliczenia/WariantyNPV.h"
#include "optim/obliczenia/WariantyOkien.h"
#include "optim/obliczenia/WariantySPBT.h"
#include "optim/obliczenia/WejscieOptymalizacji.h"
#include "optim/okna/velu5.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Ui.h"

#include <cstddef>

namespace orvik {

namespace {

// The heat price parts of the building being computed; the fixed part asks for the heat power
// when the design heat load is not there, once a run.
class CenaCieplaBudynku : public CzesciCenyCiepla {
public:
    CenaCieplaBudynku(const PolaOkna& okno, const TDaneObliczen& dane) : okno_(okno), dane_(dane) {}
    float czescStala() override { return ObliczCzescStalaCeny(okno_, dane_); }
    float czescZmienna() override { return ObliczCzescZmiennaCeny(dane_); }

private:
    const PolaOkna& okno_;
    const TDaneObliczen& dane_;
};

// What the optimisation window's command left: the ticks, the pages shown, the criterion and the
// records it gathered.
WejscieOptymalizacji WejscieOkna(const TForm5& okno)
{
    WejscieOptymalizacji wejscie;
    for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
        const auto i = static_cast<std::size_t>(s.numer - 1);
        wejscie.wybor.zaznaczona.at(i) = okno.PoleWyboru(s.poleWyboru)->Checked();
        wejscie.wybor.stronaWidoczna.at(i) = okno.Strona(s.zakladka)->TabVisible();
    }
    wejscie.spbt = okno.SPBT1->Checked();
    wejscie.parametrySPBT = okno.parametrySPBT;
    wejscie.parametryNPV = okno.parametryNPV;
    wejscie.parametryOkien = okno.parametryOkien;
    wejscie.parametryEkonomiczne = okno.parametryEkonomiczne;
    return wejscie;
}

} // namespace

OptymalizacjaPrzegrod::OptymalizacjaPrzegrod(TForm& okno) : okno_(okno) {}

void OptymalizacjaPrzegrod::OptymalizujPrzegrody(const WejscieOptymalizacji& wejscie)
{
    PolaFormy pola(okno_);
    CenaCieplaBudynku ceny(pola, daneObliczen);
    KomunikatyProgramu komunikaty;
    for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
        if (!wejscie.wybor.wybrana(s)) continue;
        const float u0 = Pojedyncza(StrToFloat(s.uWDanych(daneObliczen)));
        const double uMax = s.opisRodzaju().uMaks;
        if (s.jestOknem())
            ObliczWariantyOkien(pola, s.wyniki, *s.orientacja, Rekord(wejscie.parametryOkien, s.rekord), u0, uMax, ceny,
                                komunikaty);
        else if (wejscie.spbt)
            ObliczWariantySPBT(pola, s.wyniki, Rekord(wejscie.parametrySPBT, s.rekord), u0, uMax, ceny);
        else
            ObliczWariantyNPV(pola, daneObliczen, s.wyniki, wejscie.parametryEkonomiczne,
                              Rekord(wejscie.parametryNPV, s.rekord), u0);
    }
}

void OptymalizacjaPrzegrod::OptymalizujPrzegrody(const TForm5& oknoOptymalizacji)
{
    const WejscieOptymalizacji wejscie = WejscieOkna(oknoOptymalizacji);
    PrzygotujZakladkiWynikow(okno_, wejscie.wybor);
    OptymalizujPrzegrody(wejscie);
}

} // namespace orvik
